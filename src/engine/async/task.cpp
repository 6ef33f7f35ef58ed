/*
 * Builds tasks out of other tasks, with coroutines where errors must be caught and completion
 * sources where a callback decides the outcome.
 */
#include "engine/async/task.h"

#include "engine/async/main_thread.h"

namespace brim::engine {
namespace {

Task<> Finished(AnyTask task, std::shared_ptr<std::exception_ptr> firstError) {
    try {
        co_await task;
    } catch (...) {
        if (!*firstError) {
            *firstError = std::current_exception();
        }
    }
}

}  // namespace

Task<> CompletedTask() {
    co_return;
}

Task<> WhenAll(std::vector<AnyTask> tasks) {
    const auto firstError = std::make_shared<std::exception_ptr>();
    for (const auto& task : tasks) {
        // An error does not cut the wait short. As the tasks are awaited in turn, the error kept
        // is the first in list order, not in time.
        co_await Finished(task, firstError);
    }
    if (*firstError) {
        std::rethrow_exception(*firstError);
    }
}

Task<std::size_t> WhenAny(std::vector<AnyTask> tasks) {
    const TaskCompletionSource<std::size_t> first;
    for (std::size_t index = 0; index < tasks.size(); ++index) {
        tasks[index].OnSettled([first, index, task = tasks[index]] {
            // An abandoned task does not win. With an empty list no callback holds the source, so
            // the returned task is abandoned.
            if (task.IsCompleted()) {
                first.TrySetResult(index);
            }
        });
    }
    return first.GetTask();
}

Task<> Yield() {
    const TaskCompletionSource<> turn;
    main_thread::Post([turn] { turn.TrySetResult(); });
    return turn.GetTask();
}

void ThrowIfStopRequested(const std::stop_token& token) {
    if (token.stop_requested()) {
        throw OperationCanceledException();
    }
}

}  // namespace brim::engine
