#pragma once

#include <functional>
#include <memory>
#include <stop_token>
#include <type_traits>

#include "engine/async/background.h"
#include "engine/async/cancellation.h"
#include "engine/time/time_span.h"
#include "libs/core/operation_result.h"

namespace brim::libs {
namespace detail {

// Ends a task at the next raising of an event or at the stop of a token, and then leaves the event.
template <class TResult, class... TArgs, class TOnRaised, class TOnStop>
Task<TResult> AtNextEvent(Event<TArgs...>& event, const std::stop_token& token, TOnRaised onRaised, TOnStop onStop) {
    const TaskCompletionSource<TResult> source;
    const auto subscription = std::make_shared<Object>();
    event.Add(subscription.get(), [source, onRaised](TArgs... args) { onRaised(source, args...); });
    source.GetTask().OnSettled([subscription] {});
    if (token.stop_possible()) {
        WhilePending(source.GetTask(), token, [source, onStop] { onStop(source); });
    }
    return source.GetTask();
}

// What an event with no argument or with one carries.
void ValueOf(const Event<>&);
template <class TArg>
std::decay_t<TArg> ValueOf(const Event<TArg>&);

}  // namespace detail

// Ways to make a task.
namespace TaskUtils {

using engine::CompletedTask;
using engine::FromException;

template <class T = void>
Task<T> CancelledTask() {
    return FromException<T>(std::make_exception_ptr(OperationCanceledException()));
}

// Starts work away from the caller, unless the token has stopped by then; once started, the work takes no notice of it.
// A plain function runs on a worker thread. One that returns a task starts from the main-thread queue, where all tasks
// run, and is kept until that task ends.
template <std::invocable TFunc>
    requires std::derived_from<std::invoke_result_t<TFunc&>, AnyTask>
std::invoke_result_t<TFunc&> Run(TFunc func, std::stop_token closeToken = {}) {
    co_await Yield();
    ThrowIfStopRequested(closeToken);
    co_return co_await func();
}

template <std::invocable TAction>
    requires(!std::derived_from<std::invoke_result_t<TAction&>, AnyTask>)
auto Run(TAction action, std::stop_token closeToken = {}) {
    return RunInBackground([action = std::move(action), closeToken]() mutable {
        ThrowIfStopRequested(closeToken);
        return action();
    });
}

// For work that blocks for long. The pool grows as needed, so it holds up no other.
template <std::invocable TAction>
auto RunLong(TAction action, std::stop_token closeToken = {}) {
    return Run(std::move(action), std::move(closeToken));
}

// Ends with the event's next value, or is cancelled by the token.
template <class... TArgs>
auto FromEvent(Event<TArgs...>& event, const std::stop_token& cancellationToken = {}) {
    return detail::AtNextEvent<decltype(detail::ValueOf(event))>(
        event, cancellationToken,
        [](const auto& source, const auto&... value) { source.TrySetResult(std::decay_t<decltype(value)>(value)...); },
        [](const auto& source) { source.TrySetCanceled(); });
}

// The same, except that the token gives a cancelled result instead of cancelling the task.
Task<OperationResult<>> OperationResultFromEvent(Event<>& event, const std::stop_token& cancellationToken = {});

template <class TArg, class TResult = OperationResult<std::decay_t<TArg>>>
Task<TResult> OperationResultFromEvent(Event<TArg>& event, const std::stop_token& cancellationToken = {}) {
    return detail::AtNextEvent<TResult>(
        event, cancellationToken, [](const auto& source, const auto& value) { source.TrySetResult(TResult(value)); },
        [](const auto& source) { source.TrySetResult(TResult()); });
}

// Ends when `action` calls back, which it may do from any thread, or is cancelled by the token.
Task<> FromCallback(const std::function<void(std::function<void()>)>& action,
                    const std::stop_token& cancellationToken = {});

// The source stops when the task succeeds, and never otherwise: then the error goes to the console.
std::stop_source CancelOnTaskCompletedSource(AnyTask task);
void WrapTaskWithCancellation(AnyTask task, std::stop_source cancellationToken);

// A task that has ended already: cancelled if the token has stopped.
Task<> InterruptIfCanceled(std::stop_token cancellationToken);

// Ends, cancelled, when the token stops. A failure of `taskToDiscard` is only logged.
Task<> FromCancellationToken(const std::stop_token& cancellationToken,
                             const std::optional<AnyTask>& taskToDiscard = {});

// Starts an animation and waits for it, but no longer than `time`, so that no flow hangs on one that never reports its
// end. The animation is not stopped, and how it ends does not matter. Only an error in starting it fails the task.
Task<> WrapAnimationWithTimer(std::function<AnyTask()> func, TimeSpan time);

}  // namespace TaskUtils
}  // namespace brim::libs
