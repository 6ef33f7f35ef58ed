#pragma once

#include <functional>
#include <memory>
#include <stop_token>

#include "engine/async/task.h"

namespace brim::libs {

// Runs jobs in the order in which they were asked for, at most `dop` at once. Main thread only.
// A job that is cancelled, before it starts or while it runs, ends without an error; any other error reaches its
// caller.
class TaskQueuer {
public:
    explicit TaskQueuer(int dop);

    Task<> PerformInQueue(std::function<Task<>()> func, std::stop_token cancellationToken = {});

    // Gives `cancellationResult` for a job that was cancelled.
    template <class T>
    Task<T> PerformInQueue(std::function<Task<T>()> func, std::stop_token cancellationToken = {},
                           T cancellationResult = {}) {
        co_await PerformInQueue([&] { return Store(func(), &cancellationResult); }, cancellationToken);
        co_return cancellationResult;
    }

private:
    struct Slots;

    template <class T>
    static Task<> Store(Task<T> job, T* result) {
        *result = co_await job;
    }

    std::shared_ptr<Slots> _slots;  // Shared with the jobs, which may outlive the queuer.
};

}  // namespace brim::libs
