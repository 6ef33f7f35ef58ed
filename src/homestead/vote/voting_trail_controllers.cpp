/*
 * Brings the trail's tiles in line with their statuses in the vote, and decides when the tutorial
 * about a received score is due and which tile it points to.
 */
#include "homestead/vote/voting_trail_controllers.h"

namespace brim::homestead {

void VotingTrailTileStateChangeController::UpdateTiles() {
    if (!_service->IsVotingActive()) {
        return;
    }
    const auto statuses = _voting->GetItemsStatus();
    for (const auto& tile : _tiles) {
        // The x of a status's coordinate is compared with the mission id: a status with x 7
        // belongs to the tile of mission 7.
        const auto status = std::ranges::find(statuses, tile->HomesteadMissionId(),
                                              [](const voting::VoteItemStatus& each) { return each.TileCoord().x; });
        if (status == statuses.end()) {
            // A tile without a status keeps the state it had.
            Logger.Info("Vote Items Status is NULL");
        } else {
            tile->CurrentTileState = _states->GetTrailTileStateByStatus(status->TrailTileStatus());
            tile->ApplyState();
        }
    }
}

bool HomesteadVotingReceivedTrailTutorialController::IsDue() const {
    // The step is due while it is not yet marked as done itself, but the received indicator step
    // and the trail tutorial are.
    return !_storage->GetData<bool>(StepKey()) &&
           _storage->GetData<bool>(voting::VotingConstants::TutorialVoteReceivedIndicatorStep) &&
           IsFinishedHomesteadTrailTutorialStep();
}

homestead::IHomesteadTrailView::Tile HomesteadVotingReceivedTrailTutorialController::GetTutorialTile() const {
    const auto tiles = _view->TrailTiles();
    const auto ready = std::ranges::find(tiles, homestead::TrailTileStatus::Ready,
                                         [](const auto& tile) { return tile->Dto().TrailTileStatus; });
    // Falls back on the tile at 0 when none is ready, so the tutorial still gets a tile.
    return ready == tiles.end() ? _view->GetTile(0) : *ready;
}

}  // namespace brim::homestead
