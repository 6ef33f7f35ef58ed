#pragma once

#include <functional>
#include <stop_token>
#include <type_traits>

#include "engine/async/main_thread.h"
#include "engine/async/task.h"

namespace brim::engine {
namespace thread_pool {

// Runs a job on a worker thread. The pool grows as needed, so a job may block.
void Post(std::function<void()> job);

// The cores this process may run on, which may be fewer than the machine has: at least one.
unsigned Cores();

// Stops when the game quits. A job that can block for long watches it.
std::stop_token ShutdownToken();

// Waits until no job is queued and at most `busy` run, for at most the given real time. Answers whether that came
// about.
bool WaitUntilIdle(int timeoutMilliseconds, std::size_t busy = 0);

// For the runtime: drops the queued jobs and joins the workers.
void Shutdown();

}  // namespace thread_pool

// Runs `work` on a worker thread. The work owns a copy of all that it reads. The task finishes from the
// main-thread queue, so waiting on it always suspends.
template <class TWork>
auto RunInBackground(TWork work) -> Task<std::invoke_result_t<TWork&>> {
    using Result = std::invoke_result_t<TWork&>;
    const TaskCompletionSource<Result> source;
    thread_pool::Post([source, work = std::move(work)]() mutable {
        try {
            if constexpr (std::is_void_v<Result>) {
                work();
                main_thread::Post([source] { source.TrySetResult(); });
            } else {
                main_thread::Post([source, value = work()]() mutable { source.TrySetResult(std::move(value)); });
            }
        } catch (...) {
            main_thread::Post([source, error = std::current_exception()] { source.TrySetException(error); });
        }
    });
    return source.GetTask();
}

}  // namespace brim::engine
