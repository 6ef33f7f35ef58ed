#pragma once

#include <concepts>
#include <stop_token>
#include <type_traits>
#include <utility>

#include "engine/async/task_state.h"
#include "engine/core/errors.h"

namespace brim::engine {

// What can be asked of any task, whatever it yields.
class AnyTask {
public:
    TaskStatus Status() const { return _state->Status(); }
    bool IsPending() const { return Status() == TaskStatus::Pending; }
    bool IsSucceeded() const { return Status() == TaskStatus::Succeeded; }
    bool IsFaulted() const { return Status() == TaskStatus::Faulted; }
    bool IsCanceled() const { return Status() == TaskStatus::Canceled; }
    bool IsAbandoned() const { return Status() == TaskStatus::Abandoned; }
    bool IsCompleted() const { return IsSucceeded() || IsFaulted() || IsCanceled(); }

    // The error of a faulted or cancelled task.
    std::exception_ptr Error() const { return _state->Error(); }

    // Calls back once the task is no longer pending, abandoned included; at once if that is now.
    void OnSettled(std::function<void()> callback) const { _state->OnSettled(std::move(callback)); }

    bool operator==(const AnyTask&) const = default;

    bool await_ready() const { return IsCompleted(); }
    template <class TPromise>
    void await_suspend(std::coroutine_handle<TPromise> waiter) const {
        waiter.promise().WaitFor(_state);
    }
    void await_resume() const { _state->Value(); }

protected:
    explicit AnyTask(std::shared_ptr<detail::TaskState> state) : _state(std::move(state)) {}

    std::shared_ptr<detail::TaskState> _state;
};

namespace detail {

template <class T>
struct Returns : Frame {
    using Frame::Frame;
    void return_value(T value) { _value = std::make_shared<T>(std::move(value)); }
};

template <>
struct Returns<void> : Frame {
    using Frame::Frame;
    void return_void() {}
};

}  // namespace detail

// Work that ends later with a T, an error or a cancellation. A coroutine that returns one is eager: it runs to its
// first real wait. Tasks are cheap to copy, any number of waiters may share one, and dropping one lets it run on.
//
// A member coroutine of an Object keeps that object alive (so do not start one from a constructor).
// Coroutines take their arguments by value, and a capturing lambda is never a coroutine.
template <class T = void>
class Task : public AnyTask {
public:
    using ValueType = T;

    struct promise_type : detail::Returns<T> {
        promise_type() : detail::Returns<T>(nullptr) {}
        template <std::derived_from<Object> TOwner, class... TArgs>
        explicit promise_type(const TOwner& owner, const TArgs&...) : detail::Returns<T>(&owner) {}

        Task get_return_object() {
            this->_handle = std::coroutine_handle<promise_type>::from_promise(*this);
            return Task(this->_state);
        }
    };

    explicit Task(std::shared_ptr<detail::TaskState> state) : AnyTask(std::move(state)) {}

    // The value of a finished task; throws its error.
    T Result() const {
        [[maybe_unused]] void* value = _state->Value();
        if constexpr (!std::is_void_v<T>) {
            return *static_cast<T*>(value);
        }
    }
    T await_resume() const { return Result(); }
};

// Finishes a task by hand. The first outcome wins. Copies share the task; when the last copy goes and the task is
// still pending, it is abandoned. An object that waits on a source of its own must finish or Abandon it when it stops.
template <class T = void>
class TaskCompletionSource {
public:
    TaskCompletionSource() = default;
    explicit TaskCompletionSource(Resume resume) : _resume(resume) {}

    Task<T> GetTask() const { return Task<T>(_producer->State); }

    bool TrySetResult() const
        requires std::is_void_v<T>
    {
        return State()->Succeed(nullptr, _resume);
    }
    template <class TValue = T>
    bool TrySetResult(TValue&& value) const {
        return State()->Succeed(std::make_shared<T>(std::forward<TValue>(value)), _resume);
    }
    bool TrySetException(std::exception_ptr error) const { return State()->Fail(std::move(error), _resume); }
    bool TrySetCanceled() const { return TrySetException(std::make_exception_ptr(OperationCanceledException())); }
    void Abandon() const { State()->Abandon(); }

    // Takes over the outcome of a task that is no longer pending.
    void TrySetFrom(const Task<T>& settled) const {
        if (settled.IsAbandoned()) {
            Abandon();
        } else if (const auto error = settled.Error()) {
            TrySetException(error);
        } else if constexpr (std::is_void_v<T>) {
            TrySetResult();
        } else {
            TrySetResult(settled.Result());
        }
    }

private:
    // A copy, because a waiter that goes on inline may destroy this source.
    std::shared_ptr<detail::TaskState> State() const { return _producer->State; }

    std::shared_ptr<detail::TaskProducer> _producer = std::make_shared<detail::TaskProducer>();
    Resume _resume = Resume::Inline;
};

Task<> CompletedTask();

template <class T>
Task<T> FromResult(T value) {
    co_return std::move(value);
}

template <class T = void>
Task<T> FromException(std::exception_ptr error) {
    const TaskCompletionSource<T> source;
    source.TrySetException(std::move(error));
    return source.GetTask();
}

// Waits for all, then fails with the first error if there was one.
Task<> WhenAll(std::vector<AnyTask> tasks);

// Gives the index of the first task to finish, however it finishes.
Task<std::size_t> WhenAny(std::vector<AnyTask> tasks);

// Goes on from the main-thread queue, once the caller's callers have returned.
Task<> Yield();

void ThrowIfStopRequested(const std::stop_token& token);

}  // namespace brim::engine
