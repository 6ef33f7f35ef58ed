#pragma once

#include <functional>
#include <optional>

#include "engine/async/background.h"
#include "engine/async/promise.h"
#include "engine/async/routine.h"

namespace brim::libs {
namespace ThreadUtil {

// Queues an action for the helper object's next frame. An empty one is ignored. Main thread only.
void CallOnMainThread(std::function<void()> action);

// Runs the queued actions, and those that they queue. A failing one is reported and the rest go on.
void OnUpdateFrame();

}  // namespace ThreadUtil

namespace detail {

// Looks at the work every frame, then calls `settle` with its error, the time-out's, or null.
RoutineHandle PollThreadedWork(AnyTask work, float timeout, std::function<void(std::exception_ptr)> settle);

}  // namespace detail

// Runs a function on a worker thread and settles a promise with its result. A worker that outlives its time-out cannot
// be stopped; what it brings back later is dropped. Hold the task by shared_ptr: a run keeps it alive.
template <class T>
class ThreadedTask : public Object {
public:
    // With `runOnMainThread` the promise is settled through ThreadUtil's queue.
    ThreadedTask(std::function<T()> function, bool runOnMainThread)
        : _function(std::move(function)), _runOnMainThread(runOnMainThread) {
        if (!_function) {
            throw ArgumentNullException("Delegate to perform can not be null!");
        }
    }

    // The time-out is in real seconds, and kept between 1 and 100.
    void Run(const std::optional<Promise<T>>& promise, float timeout) {
        if (!promise) {
            throw ArgumentNullException("Can't run threaded task on null promise!");
        }
        if (_polling.IsRunning()) {
            throw InvalidOperationException("Attempted to run threaded task while it's already running.");
        }
        _error = nullptr;
        _result.reset();
        const auto work = RunInBackground(_function);
        _polling =
            detail::PollThreadedWork(work, timeout, [self = Shared(this), work, promise](std::exception_ptr error) {
                self->_error = error;
                self->_result = error ? std::nullopt : std::optional(work.Result());
                self->Settle(*promise);
            });
    }

    const std::exception_ptr& Error() const { return _error; }
    const std::optional<T>& Result() const { return _result; }

private:
    void Settle(const Promise<T>& promise) const {
        const auto settle = [promise, error = _error, result = _result] {
            error ? promise.Reject(error) : promise.Resolve(*result);
        };
        _runOnMainThread ? ThreadUtil::CallOnMainThread(settle) : settle();
    }

    RoutineHandle _polling;
    std::function<T()> _function;
    bool _runOnMainThread;
    std::exception_ptr _error;
    std::optional<T> _result;
};

}  // namespace brim::libs
