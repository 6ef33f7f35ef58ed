#pragma once

#include <functional>
#include <stop_token>
#include <type_traits>

#include "engine/async/main_thread.h"
#include "engine/async/task.h"
#include "engine/time/time_span.h"

namespace brim::engine {
namespace thread_pool {

// Runs a job on a worker thread. The pool grows as needed, so a job may block.
void Post(std::function<void()> job);

// The cores this process may run on, which may be fewer than the machine has: at least one.
unsigned Cores();

// Stops when the game quits. A job that can block for long watches it.
std::stop_token ShutdownToken();

// A job that waits on the world outside until a moment of the engine's real time, such as a reply due by then, holds
// one of these meanwhile. The moment is known to WaitUntilIdle, so a run by hand moves the clock past it only once the
// job has seen it come.
class WaitingUntil {
public:
    explicit WaitingUntil(TimeSpan until);
    ~WaitingUntil();
    WaitingUntil(const WaitingUntil&) = delete;
    WaitingUntil& operator=(const WaitingUntil&) = delete;

    // The wait ends early, as when another thread stops it: the moment has come.
    void EndNow();

private:
    TimeSpan _until;
};

// Waits, for at most the given real time, until no job is queued, at most `busy` run, and none of them waits until a
// moment that has come. Answers whether that came about.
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
