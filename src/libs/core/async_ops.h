#pragma once

#include <concepts>
#include <stop_token>
#include <type_traits>

#include "libs/core/operation_result.h"
#include "libs/core/task_utils.h"

// Runs an operation whose failure, once the token has stopped, counts as a cancelled result. Any other failure passes
// on. With a token that has stopped already, the operation does not start.
namespace brim::libs::AsyncOps {

template <class TFunc>
concept Asynchronous = std::derived_from<std::invoke_result_t<TFunc&>, AnyTask>;

template <Asynchronous TFunc>
using ValueOf = typename std::invoke_result_t<TFunc&>::ValueType;

template <class T>
OperationResult<T> CancelledResult() {
    if constexpr (std::is_void_v<T>) {
        return OperationResult<>::Cancelled();
    } else {
        return {};
    }
}

template <std::invocable TFunc>
    requires(!Asynchronous<TFunc>)
auto Try(TFunc func, const std::stop_token& cancellation) {
    using Result = OperationResult<std::invoke_result_t<TFunc&>>;
    try {
        return cancellation.stop_requested() ? Result() : Result(func());
    } catch (...) {
        if (cancellation.stop_requested()) {
            return Result();
        }
        throw;
    }
}

template <Asynchronous TFunc>
Task<OperationResult<ValueOf<TFunc>>> Try(TFunc func, std::stop_token cancellation) {
    using T = ValueOf<TFunc>;
    try {
        ThrowIfStopRequested(cancellation);
        if constexpr (std::is_void_v<T>) {
            co_await func();
            co_return OperationResult<>::Completed();
        } else {
            co_return OperationResult<T>(co_await func());
        }
    } catch (...) {
        if (!cancellation.stop_requested()) {
            throw;
        }
    }
    co_return CancelledResult<T>();
}

// Also drops a success that comes after the token has stopped.
template <Asynchronous TFunc>
Task<OperationResult<ValueOf<TFunc>>> TryStrict(TFunc func, std::stop_token cancellation) {
    auto result = co_await Try(std::move(func), cancellation);
    co_return cancellation.stop_requested() ? CancelledResult<ValueOf<TFunc>>() : std::move(result);
}

// The token never stops a function that has started.
template <std::invocable TFunc>
auto TryOnBackgroundThread(TFunc func, std::stop_token cancellation) {
    return Try([func = std::move(func)] { return TaskUtils::Run(func); }, std::move(cancellation));
}

}  // namespace brim::libs::AsyncOps
