#include "lobby/flow/show_lobby_controller.h"

#include "lobby/flow/lobby_controller.h"

namespace brim::lobby {

Task<> ShowLobbyController::Run() {
    const auto lobby = co_await CreateAndAddController<LobbyController>(_lobbyData);
    if (!StopToken().stop_requested()) {
        lobby.IsCompleted() ? Complete(lobby.Result()) : Cancel();
    }
}

}  // namespace brim::lobby
