/*
 * Puts one controller in front of the two lobbies, so the main scene's loop awaits the same result
 * type for both.
 */
#pragma once

#include "frame/controllers/controller.h"
#include "lobby/flow/lobby_data.h"
#include "lobby/flow/lobby_result.h"

namespace brim::progress {
class IGameModel;
}

namespace brim::lobby {

// Runs the lobby that suits the player, and ends as that does.
class ShowLobbyController final : public frame::ControllerWithResultBase<std::shared_ptr<LobbyResult>>,
                                  public frame::IControllerArgsProvider<LobbyData> {
public:
    explicit ShowLobbyController(std::shared_ptr<progress::IGameModel> gameModel) : _gameModel(std::move(gameModel)) {}

    // Has to come before OnStart, since Run hands the stored data to the lobby it creates; without
    // it the default, StartApp, would be passed on.
    void SetArg(LobbyData lobbyData) override { _lobbyData = lobbyData; }

protected:
    void OnStart() override { FailOnError(Run()); }

private:
    Task<> Run();

    const std::shared_ptr<progress::IGameModel> _gameModel;
    LobbyData _lobbyData;
};

}  // namespace brim::lobby
