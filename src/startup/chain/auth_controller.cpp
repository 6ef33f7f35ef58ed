/*
 * Runs the login under a strategy that ignores exceptions, so that a failed call still gives a
 * result, and completes with it unless a stop came during the wait.
 */
#include "startup/chain/auth_controller.h"

#include "net/account/login_contract.h"
#include "net/recovery/execution_strategies.h"

namespace brim::startup {

Task<> AuthController::Run() {
    const bool success = co_await net::Exec::AsyncBlock([this] {
                             return _loginService->Authenticate();
                         }).With([this](auto call) {
                               return _strategies->IgnoreException(call);
                           }).Build();
    if (!StopToken().stop_requested()) {
        Complete({.Success = success});
    }
}

}  // namespace brim::startup
