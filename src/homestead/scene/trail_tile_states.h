/*
 * Gives four voting statuses their look on a tile. A state takes off the old icon, looks up its
 * row in an icon table, and then leaves the tile plain, activates it with the row's icon, or
 * completes it. The controller at the end assigns the starting state, Completed or Idle, to the
 * tiles whose mission it finds in the model.
 */
#pragma once

#include "frame/controllers/controller.h"
#include "homestead/model/homestead_models_contract.h"
#include "homestead/scene/trail_contract.h"

// How a tile of the trail looks: one state for each status.
namespace brim::homestead {

// One row of the icon table; the first row with a matching status is the one used.
struct VotingHomesteadTrailTileStateData {
    TrailTileStatus Status;
    std::string TrailTileStatusIcon;  // Empty for none.
};

using TrailTileIcons = std::vector<VotingHomesteadTrailTileStateData>;

// Abstract: a subclass gives the status, which is also the key of the row that Reset looks up.
class TrailTileStateBase : public ITrailTileState {
public:
    explicit TrailTileStateBase(std::shared_ptr<const TrailTileIcons> icons) : _icons(std::move(icons)) {}

protected:
    // Takes the tile's icon off, and gives this status's row. A missing row is reported, and null.
    const VotingHomesteadTrailTileStateData* Reset(IHomesteadTrailTileView& tile) const;
    // Puts the row's icon on and activates the tile, or stops after the reset when the row is
    // missing.
    void ActivateWithIcon(IHomesteadTrailTileView& tile) const;

private:
    const std::shared_ptr<const TrailTileIcons> _icons;
};

class IdleTileState final : public TrailTileStateBase {
public:
    using TrailTileStateBase::TrailTileStateBase;

    // The return type is qualified because, inside the class, the plain name finds this method and
    // not the type.
    homestead::TrailTileStatus TrailTileStatus() const override { return TrailTileStatus::Idle; }
    // The row is looked up but not used: a table without an Idle row costs an error in the log and
    // changes nothing on the tile.
    void UpdateTileIcon(IHomesteadTrailTileView& tile) const override { Reset(tile); }
};

class PendingTrailTileState final : public TrailTileStateBase {
public:
    using TrailTileStateBase::TrailTileStateBase;

    homestead::TrailTileStatus TrailTileStatus() const override { return TrailTileStatus::Pending; }
    void UpdateTileIcon(IHomesteadTrailTileView& tile) const override { ActivateWithIcon(tile); }
};

class ReadyTrailTileState final : public TrailTileStateBase {
public:
    using TrailTileStateBase::TrailTileStateBase;

    homestead::TrailTileStatus TrailTileStatus() const override { return TrailTileStatus::Ready; }
    void UpdateTileIcon(IHomesteadTrailTileView& tile) const override { ActivateWithIcon(tile); }
};

class CompletedTrailTileState final : public TrailTileStateBase {
public:
    using TrailTileStateBase::TrailTileStateBase;

    homestead::TrailTileStatus TrailTileStatus() const override { return TrailTileStatus::Completed; }
    void UpdateTileIcon(IHomesteadTrailTileView& tile) const override;
};

// Gives every tile the state that its mission has without voting, and completes.
class HomesteadTrailTileInitializeStateController final : public frame::ControllerWithUnitResult {
public:
    HomesteadTrailTileInitializeStateController(std::shared_ptr<IHomesteadModel> missions,
                                                std::vector<std::shared_ptr<IHomesteadTrailTileView>> tiles,
                                                std::shared_ptr<ITrailTileStateProvider> states)
        : _missions(std::move(missions)), _tiles(std::move(tiles)), _states(std::move(states)) {}

private:
    void OnStart() override;

    const std::shared_ptr<IHomesteadModel> _missions;
    const std::vector<std::shared_ptr<IHomesteadTrailTileView>> _tiles;
    const std::shared_ptr<ITrailTileStateProvider> _states;
};

}  // namespace brim::homestead
