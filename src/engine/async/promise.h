#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/async/task.h"
#include "engine/core/event.h"
#include "engine/core/type_name.h"

namespace brim::engine {

// Raised with the promise's type name and the error when a promise is rejected and, by the next turn of the main-thread
// queue, nothing has been chained to it. Without a subscriber the error goes to the console.
Event<const std::string&, const std::exception_ptr&>& UnhandledPromiseException();

namespace detail {
void ReportIfUnhandled(const AnyTask& task, std::shared_ptr<const bool> handled, std::string sender);
}

// A task for code that is written with callbacks. Copies share one outcome, and the first outcome wins.
// The continuations of a promise that is never settled never run. Main thread only.
template <class T = void>
class Promise {
public:
    Promise() = default;

    // The resolver runs at once, and is handed the promise to resolve or reject. If it throws, that rejects it.
    explicit Promise(const std::function<void(Promise)>& resolver) {
        try {
            resolver(*this);
        } catch (...) {
            Reject(std::current_exception());
        }
    }

    bool IsPending() const { return _source.GetTask().IsPending(); }
    bool IsResolved() const { return _source.GetTask().IsSucceeded(); }

    template <class... TValue>
    void Resolve(TValue&&... value) const {
        _source.TrySetResult(std::forward<TValue>(value)...);
    }

    void Reject(std::exception_ptr error) const {
        const auto self = *this;  // A continuation may destroy this copy.
        if (self._source.TrySetException(std::move(error))) {
            detail::ReportIfUnhandled(self._source.GetTask(), self._handled, SimpleName(typeid(Promise)));
        }
    }

    // Both give a promise that settles once the callback has run or been passed by.
    template <class TCallback>
    Promise<> Then(TCallback onResolved) const {
        return Chain([onResolved](const Task<T>& task) mutable {
            if constexpr (std::is_void_v<T>) {
                task.Result();
                onResolved();
            } else {
                onResolved(task.Result());
            }
        });
    }

    Promise<> Catch(std::function<void(const std::exception_ptr&)> onRejected) const {
        return Chain([onRejected](const Task<T>& task) {
            if (const auto error = task.Error()) {
                onRejected(error);
            }
        });
    }

    // Whoever takes the task takes over its error too.
    Task<T> AsTask() const {
        *_handled = true;
        return _source.GetTask();
    }

private:
    template <class TStep>
    Promise<> Chain(TStep step) const {
        const Promise<> next;
        const auto task = AsTask();
        task.OnSettled([next, step, task]() mutable {
            if (task.IsAbandoned()) {
                return;
            }
            try {
                step(task);
                next.Resolve();
            } catch (...) {
                next.Reject(std::current_exception());
            }
        });
        return next;
    }

    TaskCompletionSource<T> _source;
    std::shared_ptr<bool> _handled = std::make_shared<bool>(false);
};

}  // namespace brim::engine
