/*
 * Supplies the parts of the recovery layers that need no template: cancellation, logging and the
 * login between tries.
 */
#include "net/recovery/execution_strategies.h"

#include "engine/core/type_name.h"
#include "frame/logging/logger.h"
#include "net/account/login_contract.h"

namespace brim::net {
namespace {

const auto Log = frame::LogManager::GetLogger("BasicExecutionStrategies");

// Both arguments are taken by value, because a coroutine keeps its own copies while it is
// suspended.
Task<> ReloginOrRethrow(std::shared_ptr<ILoginService> loginService, std::exception_ptr error) {
    if (!IsAuthError(error)) {
        std::rethrow_exception(error);
    }
    co_await loginService->Authenticate();
}

}  // namespace

Task<> IBasicExecutionStrategies::IgnoreCancellation(AsyncCall<> action) {
    return IgnoreException<OperationCanceledException>(std::move(action));
}

void IBasicExecutionStrategies::LogException(const std::exception& error, const std::exception_ptr& caught) {
    Log.Error(SimpleName(typeid(error)), caught);
}

std::function<Task<>(std::exception_ptr)> ExecutionStrategies::ReloginHandler() const {
    // Copies the pointer, so the handler does not depend on this object's lifetime.
    return std::bind_front(ReloginOrRethrow, _loginService);
}

}  // namespace brim::net
