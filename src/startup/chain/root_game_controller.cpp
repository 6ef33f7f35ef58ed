/*
 * Runs the game after start-up as a loop in which each scene's result names the next scene. It
 * begins with the main scene and ends on an empty result, a stop or an exception, which is
 * reported.
 */
#include "startup/chain/root_game_controller.h"

#include "core/failure_notice.h"
#include "homestead/scene/homestead_scene_controller.h"
#include "lobby/flow/main_game_scene_controller.h"
#include "voting/scene/voting_other_scene_controller.h"

namespace brim::startup {

Task<> RootGameController::LifeCycle() {
    lobby::SceneResult open = std::make_shared<lobby::OpenMainGameResult>();
    lobby::SceneResult previous = open;
    try {
        // True for the first pass only, so that a later return to the main scene does not count as
        // a launch.
        for (bool isStartApp = true; open && !StopToken().stop_requested(); isStartApp = false) {
            auto next = co_await RunScene(open, previous, isStartApp);
            // Moves both on by one. With the main scene open and a vote next, previous becomes the
            // main scene, which RunScene gives back when the vote ends.
            previous = std::exchange(open, std::move(next));
        }
    } catch (...) {
        core::ReportFailure(Logger, "The game cannot go on", std::current_exception());
    }
}

Task<lobby::SceneResult> RootGameController::RunScene(lobby::SceneResult open, lobby::SceneResult previous,
                                                      bool isStartApp) {
    if (std::dynamic_pointer_cast<const lobby::OpenMainGameResult>(open)) {
        const auto scene = co_await CreateAndAddController<lobby::MainGameSceneController>(isStartApp);
        // A scene that did not complete has no result to read; the null ends the loop.
        co_return scene.IsCompleted() ? scene.Result() : nullptr;
    }
    if (std::dynamic_pointer_cast<const lobby::OpenHomesteadMainGameResult>(open)) {
        const auto scene = co_await CreateAndAddController<homestead::HomesteadSceneController>();
        co_return scene.IsCompleted() ? scene.Result() : nullptr;
    }
    if (const auto vote = std::dynamic_pointer_cast<const lobby::OpenVotingOthersMainGameResult>(open)) {
        // However the vote ends, the player goes back to where it was opened; a stop ends the loop all the same.
        co_await CreateAndAddController<voting::VotingOtherSceneController>(vote);
        co_return previous;
    }
    co_return nullptr;
}

}  // namespace brim::startup
