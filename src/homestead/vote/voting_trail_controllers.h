/*
 * Declares two controllers that tie the trail to the vote. One updates the tiles when it starts
 * and again whenever the voting service raises ProgressUpdated. The other is a tutorial step that
 * gives the shared base its own condition, storage key and tile.
 */
#pragma once

#include "homestead/scene/trail_tutorial_controller.h"
#include "voting/core/voting_constants.h"
#include "voting/core/voting_service_contract.h"

namespace brim::homestead {

// Keeps the trail's tiles in step with how they stand in the vote.
class VotingTrailTileStateChangeController final : public frame::ControllerBase {
public:
    VotingTrailTileStateChangeController(std::shared_ptr<ITrailTileStateProvider> states,
                                         std::shared_ptr<homestead::IHomesteadService> service,
                                         std::shared_ptr<voting::IVotingService> voting,
                                         std::vector<std::shared_ptr<homestead::IHomesteadTrailTileView>> tiles)
        : _states(std::move(states)),
          _service(std::move(service)),
          _voting(std::move(voting)),
          _tiles(std::move(tiles)) {}

private:
    // The event tells only of later changes, so the first update is made by hand.
    void OnStart() override { UpdateTiles(); }
    void AddEventHandlers() override {
        _voting->ProgressUpdated.Add(this, &VotingTrailTileStateChangeController::UpdateTiles);
    }
    // The service is shared and may outlive this controller, so a handler left behind could be
    // called on a destroyed object.
    void RemoveEventHandlers() override { _voting->ProgressUpdated.RemoveAll(this); }
    void UpdateTiles();

    const std::shared_ptr<ITrailTileStateProvider> _states;
    const std::shared_ptr<homestead::IHomesteadService> _service;
    const std::shared_ptr<voting::IVotingService> _voting;
    // Fixed at construction, so tiles that join the trail later are not updated by this
    // controller.
    const std::vector<std::shared_ptr<homestead::IHomesteadTrailTileView>> _tiles;
};

// Leads the player who has followed the first reminder on to the tile whose score is ready.
class HomesteadVotingReceivedTrailTutorialController final : public homestead::TrailTutorialStepController {
public:
    using TrailTutorialStepController::TrailTutorialStepController;

private:
    bool IsDue() const override;
    // IsDue reads this key as the mark that the step is done, so a different key would make it due
    // again for players who have finished it.
    std::string StepKey() const override { return voting::VotingConstants::TutorialVoteReceivedTrailStep; }
    homestead::IHomesteadTrailView::Tile GetTutorialTile() const override;
    bool OpensAfterTileTap() const override { return true; }
};

}  // namespace brim::homestead
