/*
 * Runs the mode's root controller and completes the scene with what opens next: the main game once
 * the root ends, or the vote if an OpenVotingOthersEvent arrives.
 */
#include "homestead/scene/homestead_scene_controller.h"

#include "devtools/panel/debug_panel_controller.h"
#include "engine/runtime.h"
#include "homestead/scene/homestead_controller.h"
#include "lobby/flow/open_voting_others_event.h"
#include "voting/core/voting_constants.h"

namespace brim::homestead {

Task<> HomesteadSceneController::Process() {
    // This is not a template, so the branch must compile in release builds too, though it does not
    // run there.
    if constexpr (kIsDebugBuild) {
        CreateAndStart<devtools::DebugPanelController>();
    }
    co_await CreateAndAddController<HomesteadController>();
    Complete(std::make_shared<lobby::OpenMainGameResult>());
}

bool HomesteadSceneController::HandleEvent(const frame::ControllerEvent& event) {
    if (!event.Is<lobby::OpenVotingOthersEvent>()) {
        return false;
    }
    Complete(std::make_shared<lobby::OpenVotingOthersMainGameResult>(
        voting::VotingConstants::VotingTriggeredByHomesteadTrail));
    return true;
}

}  // namespace brim::homestead
