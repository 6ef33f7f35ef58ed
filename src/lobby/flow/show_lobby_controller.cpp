/*
 * Chooses between the tutorial lobby and the ordinary one when it runs, awaits it and passes its
 * outcome on.
 */
#include "lobby/flow/show_lobby_controller.h"

#include "lobby/flow/lobby_controller.h"
#include "lobby/tutorial/tutorial_lobby_controller.h"
#include "progress/models/game_model.h"

namespace brim::lobby {

Task<> ShowLobbyController::Run() {
    const auto lobby =
        co_await (_gameModel->IsTutorialActive() ? CreateAndAddController<TutorialLobbyController>(_lobbyData)
                                                 : CreateAndAddController<LobbyController>(_lobbyData));
    // A lobby that did not complete becomes a cancellation, which ends the main scene's loop.
    if (!StopToken().stop_requested()) {
        lobby.IsCompleted() ? Complete(lobby.Result()) : Cancel();
    }
}

}  // namespace brim::lobby
