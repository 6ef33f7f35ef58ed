/*
 * Declares the command that joins the local save to the upload; SaveDataController executes it
 * with its own stop token.
 */
#pragma once

#include <memory>

#include "frame/service.h"

namespace brim::net {
class IUserDataService;
}
namespace brim::progress {
class IGameModel;
class ILocalPlayerProgressDataService;
}  // namespace brim::progress

namespace brim::lobby {

// Saves the player's progress on the device, and then sends it to the server.
class SaveUserDataCommand : public frame::ICommand {
public:
    SaveUserDataCommand(std::shared_ptr<progress::IGameModel> gameModel,
                        std::shared_ptr<net::IUserDataService> userDataService,
                        std::shared_ptr<progress::ILocalPlayerProgressDataService> progressService)
        : _gameModel(std::move(gameModel)),
          _userDataService(std::move(userDataService)),
          _progressService(std::move(progressService)) {}

    // The returned task is that of the upload alone, as the local save has been called and has
    // returned by then. The token goes only to the upload, so a stop does not hold back the local
    // save.
    AnyTask Execute(std::stop_token stopToken) const;

private:
    const std::shared_ptr<progress::IGameModel> _gameModel;
    const std::shared_ptr<net::IUserDataService> _userDataService;
    const std::shared_ptr<progress::ILocalPlayerProgressDataService> _progressService;
};

}  // namespace brim::lobby
