/*
 * Waits for a running task against a token or a time limit, and deals with failures that nobody
 * awaits any more. The templates in the header build on these untyped parts and take the typed
 * result themselves.
 */
#include "libs/core/task_extensions.h"

#include <thread>

#include "engine/time/timer.h"
#include "frame/logging/logger.h"

namespace brim::libs {
namespace {

const auto Log = frame::LogManager::GetLogger("TaskExtensions");

}  // namespace

Task<> detail::EndOrStop(AnyTask task, std::stop_token token) {
    const TaskCompletionSource<> ended;
    task.OnSettled([ended, task] {
        if (task.IsCompleted()) {
            ended.TrySetResult();
        } else {
            ended.Abandon();
        }
    });
    // The task and the token both try to end the same source; whichever comes second changes
    // nothing.
    WhilePending(ended.GetTask(), token, [ended] { ended.TrySetResult(); });
    return ended.GetTask();
}

Task<bool> detail::EndsWithin(AnyTask task, TimeSpan timeout, std::stop_token token) {
    if (timeout <= TimeSpan()) {
        throw ArgumentOutOfRangeException("Can't be zero or less");
    }
    // Linked to the token, so a stop also cuts the delay short.
    const LinkedStopSource delay({token});
    const bool endedFirst = co_await WhenAny({task, Delay(timeout, delay.Token())}) == 0;
    // Ends a delay that is still running when the task came first.
    delay.RequestStop();
    // A stopped token wins even over a task that ended first. With a limit of 5 s and a task of 8
    // s, a stop at 3 s answers false, and no stop gives TimeoutException at 5 s.
    if (endedFirst && !token.stop_requested()) {
        co_return true;
    }
    TaskExtensions::AvoidUnobserved(task);
    if (!token.stop_requested()) {
        throw TimeoutException("The operation has timed out.");
    }
    co_return false;
}

OperationCanceledException detail::CanceledAfter(const std::exception_ptr& failure) {
    OperationCanceledException canceled;
    // Assigns only the base part: the type stays a cancellation for catch clauses, while the
    // message and cause come from the failure.
    static_cast<Exception&>(canceled) = Exception(MessageOf(failure), failure);
    return canceled;
}

void TaskExtensions::WaitSafe(const AnyTask& task) {
    // Polled, because a task calls back only on the main thread, which may be the one that is blocked here.
    while (task.IsPending()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // Asked for only to mark a failure as seen. It is not thrown, so the caller must look at the
    // task.
    task.Error();
}

void TaskExtensions::AvoidUnobserved(const AnyTask& task) {
    task.OnSettled([task] {
        if (const auto error = task.Error()) {
            Log.Warn("Task is faulted", error);
        }
    });
}

}  // namespace brim::libs
