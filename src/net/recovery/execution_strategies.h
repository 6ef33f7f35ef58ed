#pragma once

#include <memory>
#include <stop_token>

#include "net/recovery/basic_execution_strategies.h"

namespace brim::net {

class ILoginService;

// Adds the layers that make a call again.
class IExecutionStrategies : public IBasicExecutionStrategies {
public:
    // Asks the condition after each call that got no reply, or an unreadable one, and goes on while it says yes.
    template <class T>
    static Task<T> RetryIfNoInternetWithCondition(AsyncCall<T> funcOfTask, AsyncCall<bool> conditionFunc,
                                                  Fallback<T> defaultValue = {}) {
        do {
            try {
                co_return co_await funcOfTask();
            } catch (const BadResponseException&) {
            } catch (const NoResponseException&) {
            }
        } while (conditionFunc && co_await conditionFunc());
        co_return static_cast<T>(std::move(defaultValue));
    }

    // The handler runs after every caught error, the last included, and ends the retrying by failing.
    template <class TException, class T>
    static Task<T> RetryOnException(AsyncCall<T> funcOfTask, std::function<Task<>(std::exception_ptr)> funcOnException,
                                    Fallback<T> defaultValue, std::stop_token cancellationToken, int maximumRetries) {
        int retries = 0;
        do {
            std::exception_ptr caught;
            try {
                co_return co_await funcOfTask();
            } catch (const TException&) {
                caught = std::current_exception();
            }
            if (cancellationToken.stop_requested()) {
                break;
            }
            co_await funcOnException(caught);
        } while (retries++ < maximumRetries);
        co_return static_cast<T>(std::move(defaultValue));
    }

    // Logs in again when the server no longer accepts the session. Any other error passes.
    template <class T>
    Task<T> RetryOnAuthException(AsyncCall<T> funcOfTask, Fallback<T> defaultValue = {},
                                 std::stop_token cancellationToken = {}, int maximumRetries = 1) const {
        return RetryOnException<ApiResponseException>(std::move(funcOfTask), ReloginHandler(), std::move(defaultValue),
                                                      std::move(cancellationToken), maximumRetries);
    }

    // The usual chain of a service: one new login if need be, and nothing for any recoverable error that is left.
    template <class TAction>
    auto ReloginOrGiveUp(TAction action, std::stop_token stopToken = {}) const {
        return Exec::AsyncBlock(std::move(action))
            .With([this, stopToken](auto call) { return this->RetryOnAuthException(call, {}, stopToken); })
            .With([](auto call) { return IgnoreException(call); })
            .Build();
    }

protected:
    virtual std::function<Task<>(std::exception_ptr)> ReloginHandler() const = 0;
};

class ExecutionStrategies : public Object, public IExecutionStrategies {
public:
    explicit ExecutionStrategies(std::shared_ptr<ILoginService> loginService)
        : _loginService(std::move(loginService)) {}

private:
    std::function<Task<>(std::exception_ptr)> ReloginHandler() const override;

    std::shared_ptr<ILoginService> _loginService;
};

}  // namespace brim::net
