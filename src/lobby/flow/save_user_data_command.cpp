/*
 * Saves through the game model first and only then reads the progress data, so the upload follows
 * the local save.
 */
#include "lobby/flow/save_user_data_command.h"

#include "net/account/user_data_contract.h"
#include "progress/models/game_model.h"
#include "progress/store/progress_data_service.h"

namespace brim::lobby {

AnyTask SaveUserDataCommand::Execute(std::stop_token stopToken) const {
    _gameModel->SaveUserData();
    return _userDataService->SaveUserData(_progressService->ProgressData(), std::move(stopToken));
}

}  // namespace brim::lobby
