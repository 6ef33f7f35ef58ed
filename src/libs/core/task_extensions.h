#pragma once

#include <functional>
#include <stop_token>

#include "engine/async/cancellation.h"
#include "engine/async/main_thread.h"
#include "engine/core/console.h"
#include "engine/time/time_span.h"
#include "libs/core/operation_result.h"

namespace brim::libs {
namespace detail {

// Ends when the task has ended or the token has stopped.
Task<> EndOrStop(AnyTask task, std::stop_token token);

// Answers whether the task ended in time and with the token untouched; otherwise it is left to AvoidUnobserved.
Task<bool> EndsWithin(AnyTask task, TimeSpan timeout, std::stop_token token);

// A cancellation that keeps the failure it brought about.
OperationCanceledException CanceledAfter(const std::exception_ptr& failure);

}  // namespace detail

// Ways to wait for a task that is already running. None of them stops the task itself.
namespace TaskExtensions {

// Blocks until the task has ended, however it ends. Never call it on a thread that the task needs.
void WaitSafe(const AnyTask& task);

// Logs the failure of a task that nobody waits for any more.
void AvoidUnobserved(const AnyTask& task);

template <class T>
Task<OperationResult<T>> AsOperationResult(Task<T> task) {
    co_return OperationResult<T>(co_await task);
}

// TimeoutException after the time-out; the default value once the token has stopped.
template <class T>
Task<T> WithTimeout(Task<T> task, TimeSpan timeout, std::stop_token token = {}) {
    if (co_await detail::EndsWithin(task, timeout, token)) {
        co_return task.Result();
    }
    co_return T();
}

// Gives `cancelValue` when the token stops first.
template <class T>
Task<T> WithSafeCancellation(Task<T> task, std::stop_token token, std::type_identity_t<T> cancelValue = {}) {
    co_await detail::EndOrStop(task, token);
    if (task.IsCompleted()) {
        co_return task.Result();
    }
    AvoidUnobserved(task);
    co_return cancelValue;
}

// Cancelled when the token stops first.
template <class T>
Task<T> WithFastCancellation(Task<T> task, std::stop_token token) {
    co_await detail::EndOrStop(task, token);
    if (!task.IsCompleted()) {
        AvoidUnobserved(task);
        throw OperationCanceledException();
    }
    co_return task.Result();
}

template <class T>
Task<T> WithCancellation(Task<T> task, std::stop_token cancellationToken) {
    return WithFastCancellation(std::move(task), std::move(cancellationToken));
}

// Leaves it to `action` to end the task when the token stops; a failure after that counts as the cancellation.
// With `useSynchronizationContext` the action runs from the main-thread queue instead of inside the stop request.
template <class T>
Task<T> WithCancellation(Task<T> task, std::stop_token cancellationToken, std::function<void()> action,
                         bool useSynchronizationContext = true) {
    const StopCallback onStop(
        cancellationToken, [&] { useSynchronizationContext ? main_thread::Post(action) : console::Guarded(action); });
    try {
        co_return co_await task;
    } catch (...) {
        if (cancellationToken.stop_requested()) {
            throw detail::CanceledAfter(std::current_exception());
        }
        throw;
    }
}

// Cancelled whenever the token has stopped by the time that the task ends.
template <class T>
Task<T> DontReturnIfCancelled(Task<T> task, std::stop_token token) {
    co_await detail::EndOrStop(task, token);
    ThrowIfStopRequested(token);
    co_return task.Result();
}

// The default value in place of one that the predicate accepts.
template <class T, class TPredicate>
Task<T> DontReturnIf(Task<T> task, TPredicate predicate) {
    auto value = co_await task;
    co_return predicate(value) ? T() : std::move(value);
}

}  // namespace TaskExtensions
}  // namespace brim::libs
