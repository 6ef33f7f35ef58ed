/*
 * Makes tasks out of events, callbacks and tokens, and stops sources when tasks end. Most of it
 * rests on a completion source that several parties try to end, where the first one counts. The
 * token, where there is one, is one of those parties.
 */
#include "libs/core/task_utils.h"

#include "engine/time/timer.h"
#include "libs/core/task_extensions.h"

namespace brim::libs::TaskUtils {
namespace {

Task<> StopAfter(AnyTask task, std::stop_source source) {
    // A task that fails throws here, so the source is not stopped.
    co_await task;
    source.request_stop();
}

}  // namespace

Task<OperationResult<>> OperationResultFromEvent(Event<>& event, const std::stop_token& cancellationToken) {
    return detail::AtNextEvent<OperationResult<>>(
        event, cancellationToken, [](const auto& source) { source.TrySetResult(OperationResult<>::Completed()); },
        [](const auto& source) { source.TrySetResult(OperationResult<>::Cancelled()); });
}

Task<> FromCallback(const std::function<void(std::function<void()>)>& action,
                    const std::stop_token& cancellationToken) {
    const TaskCompletionSource<> source;
    if (cancellationToken.stop_possible()) {
        WhilePending(source.GetTask(), cancellationToken, [source] { source.TrySetCanceled(); });
    }
    // The callback holds the source, so it may come after this function has returned. One that
    // comes twice, or after the cancellation, changes nothing.
    action([source] { source.TrySetResult(); });
    return source.GetTask();
}

std::stop_source CancelOnTaskCompletedSource(AnyTask task) {
    std::stop_source source;
    // Copies of a stop source share one state, so the source returned below stops as well.
    WrapTaskWithCancellation(std::move(task), source);
    return source;
}

void WrapTaskWithCancellation(AnyTask task, std::stop_source cancellationToken) {
    StopAfter(std::move(task), std::move(cancellationToken));
}

Task<> InterruptIfCanceled(std::stop_token cancellationToken) {
    // The task given has already ended, so only the check of the token decides the outcome.
    return TaskExtensions::DontReturnIfCancelled(CompletedTask(), std::move(cancellationToken));
}

Task<> FromCancellationToken(const std::stop_token& cancellationToken, const std::optional<AnyTask>& taskToDiscard) {
    if (taskToDiscard) {
        TaskExtensions::AvoidUnobserved(*taskToDiscard);
    }
    // The action ignores its callback, which leaves the token as the only way to end. With a token
    // that can never stop, the task stays pending.
    return FromCallback([](const auto&) {}, cancellationToken);
}

Task<> WrapAnimationWithTimer(std::function<AnyTask()> func, TimeSpan time) {
    try {
        // Called inside the try, so a cancellation thrown on starting ends quietly, while other
        // errors reach the caller.
        const auto animation = func();
        animation.OnSettled([animation] { animation.Error(); });  // Seen, and so not reported as unhandled.
        co_await WhenAny({animation, Delay(time)});
    } catch (const OperationCanceledException&) {
        co_return;
    }
}

}  // namespace brim::libs::TaskUtils
