#pragma once

#include <functional>
#include <optional>
#include <stop_token>
#include <vector>

#include "engine/async/task.h"

// How an operation ended, where cancellation is an ordinary outcome. The controller tree has results of its own.
namespace brim::libs {

class IOperationResult {
public:
    virtual ~IOperationResult() = default;
    virtual bool IsCancelled() const = 0;
    bool IsCompleted() const { return !IsCancelled(); }
};

// Completed with a value, or, made without one, cancelled.
template <class T = void>
class OperationResult : public IOperationResult {
public:
    OperationResult() = default;
    explicit OperationResult(T result) : _result(std::move(result)) {}

    bool IsCancelled() const override { return !_result.has_value(); }

    const T& Result() const {
        if (IsCancelled()) {
            throw InvalidOperationException("Result is undefined in Cancelled result");
        }
        return *_result;
    }

private:
    std::optional<T> _result;
};

template <>
class OperationResult<void> : public IOperationResult {
public:
    explicit OperationResult(bool cancelled) : _cancelled(cancelled) {}

    static OperationResult Cancelled() { return OperationResult(true); }
    static OperationResult Completed() { return OperationResult(false); }

    bool IsCancelled() const override { return _cancelled; }

private:
    bool _cancelled;
};

namespace detail {

template <class T>
Task<T> AsTask(T value) {
    return FromResult(std::move(value));
}

template <class T>
Task<T> AsTask(Task<T> task) {
    return task;
}

// The task of what a function gives, whether it returns that at once or as a task.
template <class TFunction, class... TArgs>
using TaskOfCall = decltype(AsTask(std::declval<TFunction&>()(std::declval<TArgs>()...)));

}  // namespace detail

// Each takes a result or a task of one. None catches anything: errors and cancelled tasks pass through.
namespace OperationResultExtensions {

// Calls the next step with the value, unless the first result is cancelled. The step returns a result or a task of one.
template <class TIn, class TNext>
detail::TaskOfCall<TNext, const TIn&> ThenIfCompleted(Task<OperationResult<TIn>> taskOfOperationResult,
                                                      TNext nextOperationInChain) {
    const auto first = co_await taskOfOperationResult;
    if (first.IsCancelled()) {
        co_return {};
    }
    co_return co_await detail::AsTask(nextOperationInChain(first.Result()));
}

template <class TIn, class TNext, class TOutcome = std::invoke_result_t<TNext&, const TIn&>>
TOutcome ThenIfCompleted(const OperationResult<TIn>& operationResult, TNext nextOperationInChain) {
    if constexpr (std::derived_from<TOutcome, AnyTask>) {
        return ThenIfCompleted(FromResult(operationResult), std::move(nextOperationInChain));
    } else {
        return operationResult.IsCancelled() ? TOutcome() : nextOperationInChain(operationResult.Result());
    }
}

// A cancelled result once the token has stopped, whatever the first result was.
template <class T>
OperationResult<T> WithExplicitCancellation(OperationResult<T> operationResult, const std::stop_token& token) {
    return token.stop_requested() ? OperationResult<T>() : std::move(operationResult);
}

template <class T>
Task<OperationResult<T>> WithExplicitCancellation(Task<OperationResult<T>> taskOfOperationResult,
                                                  std::stop_token token) {
    co_return WithExplicitCancellation(co_await taskOfOperationResult, token);
}

// The same for a pointer to something with a Dispose, which is called on a value that is dropped.
template <class T>
OperationResult<T> WithExplicitCancellationAndDispose(OperationResult<T> operationResult,
                                                      const std::stop_token& token) {
    if (!token.stop_requested()) {
        return operationResult;
    }
    if (operationResult.IsCompleted() && operationResult.Result()) {
        operationResult.Result()->Dispose();
    }
    return {};
}

template <class T>
Task<OperationResult<T>> WithExplicitCancellationAndDispose(Task<OperationResult<T>> taskOfOperationResult,
                                                            std::stop_token token) {
    co_return WithExplicitCancellationAndDispose(co_await taskOfOperationResult, token);
}

// Tries the functions one after another until one completes; cancelled when none does.
template <class T>
OperationResult<T> FirstCompletedOrDefault(const std::vector<std::function<OperationResult<T>()>>& funcs) {
    for (const auto& func : funcs) {
        if (auto result = func(); result.IsCompleted()) {
            return result;
        }
    }
    return {};
}

template <class T>
Task<OperationResult<T>> FirstCompletedOrDefault(std::vector<std::function<Task<OperationResult<T>>()>> funcs) {
    for (const auto& func : funcs) {
        if (auto result = co_await func(); result.IsCompleted()) {
            co_return result;
        }
    }
    co_return {};
}

}  // namespace OperationResultExtensions
}  // namespace brim::libs
