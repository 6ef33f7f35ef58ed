/*
 * Dresses a tile for its status, and picks the starting state of each tile from its mission. The
 * controller only assigns states; a tile's look changes when its ApplyState passes it to
 * UpdateTileIcon.
 */
#include "homestead/scene/trail_tile_states.h"

#include "engine/kit/kit.h"

namespace brim::homestead {

const VotingHomesteadTrailTileStateData* TrailTileStateBase::Reset(IHomesteadTrailTileView& tile) const {
    tile.ResetVoteTrailTileIcon();
    const auto row = std::ranges::find(*_icons, TrailTileStatus(), &VotingHomesteadTrailTileStateData::Status);
    if (row == _icons->end()) {
        console::Error(fmt::format("{} state not found", SimpleName(typeid(*this))));
        return nullptr;
    }
    // Points into the shared icon list, which this state keeps alive.
    return &*row;
}

void TrailTileStateBase::ActivateWithIcon(IHomesteadTrailTileView& tile) const {
    // Without a row the tile has lost its old icon and is not activated.
    if (const auto* row = Reset(tile)) {
        tile.SetVoteTrailTileIcon(kit::Picture(row->TrailTileStatusIcon));
        tile.Activate();
    }
}

void CompletedTrailTileState::UpdateTileIcon(IHomesteadTrailTileView& tile) const {
    // The row is not used, so a missing one is logged but the tile still completes.
    Reset(tile);
    tile.Complete();
}

void HomesteadTrailTileInitializeStateController::OnStart() {
    const auto& missions = _missions->GetMissions();
    for (const auto& tile : _tiles) {
        const auto mission = std::ranges::find(missions, tile->HomesteadMissionId(), &HomesteadMissionData::Id);
        if (mission == missions.end()) {
            // The tile keeps whatever state it had, and the loop goes on.
            Logger.Error("MissionData not found");
        } else {
            tile->CurrentTileState = _states->GetTrailTileStateByStatus(
                (*mission)->Completed ? TrailTileStatus::Completed : TrailTileStatus::Idle);
        }
    }
    Complete();
}

}  // namespace brim::homestead
