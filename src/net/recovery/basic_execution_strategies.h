#pragma once

#include <functional>
#include <type_traits>
#include <variant>

#include "net/app_exception.h"
#include "net/recovery/exec.h"

namespace brim::net {

// What a layer gives in place of the call's result.
template <class T>
using Fallback = std::conditional_t<std::is_void_v<T>, std::monostate, T>;

// Answers whether to handle an error. Without one, all are handled.
template <class TException>
using ErrorPredicate = std::type_identity_t<std::function<bool(const TException&)>>;

// What to do about an error: nothing, or any function that takes the error or no argument and is a task or plain.
template <class TException>
class ErrorHandler {
public:
    ErrorHandler(std::nullptr_t = nullptr) {}

    template <class TAction>
    ErrorHandler(TAction action)
        : _action([action = std::move(action)]([[maybe_unused]] const TException& error) {
              if constexpr (std::is_invocable_v<TAction, const TException&>) {
                  return AsTask([&] { return action(error); });
              } else {
                  return AsTask(action);
              }
          }) {}

    Task<> operator()(const TException& error) const { return _action ? _action(error) : CompletedTask(); }

private:
    template <class TAction>
    static Task<> AsTask(const TAction& action) {
        if constexpr (std::is_void_v<std::invoke_result_t<TAction>>) {
            action();
            return CompletedTask();
        } else {
            return action();
        }
    }

    std::function<Task<>(const TException&)> _action;
};

// The stock layers that catch one kind of error, and the kinds derived from it. Each logs what it catches, even
// when its predicate then lets the error pass. They work on calls with and without a result.
class IBasicExecutionStrategies {
public:
    virtual ~IBasicExecutionStrategies() = default;

    template <class TException = AppException, class T>
    static Task<T> ExecuteOnException(AsyncCall<T> action,
                                      std::type_identity_t<ErrorHandler<TException>> toDoOnException,
                                      ErrorPredicate<TException> predicate = {}, Fallback<T> defaultVal = {}) {
        std::exception_ptr caught;  // Keeps the error alive for the handler.
        auto handling = CompletedTask();
        try {
            co_return co_await action();
        } catch (const TException& error) {
            caught = std::current_exception();
            LogException(error, caught);
            if (predicate && !predicate(error)) {
                throw;
            }
            handling = toDoOnException(error);
        }
        co_await handling;
        co_return static_cast<T>(std::move(defaultVal));
    }

    template <class T>
    static Task<T> ExecuteOnRecoverableException(AsyncCall<T> funcOfTask, ErrorHandler<AppException> onException,
                                                 Fallback<T> defVal = {}) {
        return ExecuteOnException(std::move(funcOfTask), std::move(onException), {}, std::move(defVal));
    }

    template <class TException = AppException, class T>
    static Task<T> IgnoreException(AsyncCall<T> action, Fallback<T> defVal = {}, ErrorPredicate<TException> func = {}) {
        return ExecuteOnException<TException>(std::move(action), nullptr, std::move(func), std::move(defVal));
    }

    static Task<> IgnoreCancellation(AsyncCall<> action);

    template <class TException = AppException, class T>
    static Task<T> ReturnOnException(AsyncCall<T> funcOfTask, Fallback<T> value,
                                     ErrorPredicate<TException> predicate = {}) {
        return IgnoreException<TException>(std::move(funcOfTask), std::move(value), std::move(predicate));
    }

    template <class T>
    static Task<T> ReturnOnRecoverableException(AsyncCall<T> funcOfTask, Fallback<T> value) {
        return ReturnOnException(std::move(funcOfTask), std::move(value));
    }

private:
    static void LogException(const std::exception& error, const std::exception_ptr& caught);
};

}  // namespace brim::net
