#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <list>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/core/object.h"

namespace brim::engine {

// A task is abandoned when nothing is left that could finish it. Whoever waits on it is never resumed.
enum class TaskStatus { Pending, Succeeded, Faulted, Canceled, Abandoned };

// Whether waiters go on inside the call that finishes a task, or from the main-thread queue.
enum class Resume { Inline, Queued };

namespace detail {

// What a task, its waiters and its producer share. Any thread may finish it; waiters go on on the main thread.
class TaskState {
public:
    TaskState() = default;
    TaskState(const TaskState&) = delete;
    TaskState& operator=(const TaskState&) = delete;
    ~TaskState();

    TaskStatus Status() const;
    bool Succeed(std::shared_ptr<void> value, Resume resume);
    bool Fail(std::exception_ptr error, Resume resume);
    bool Abandon();

    // Reading the outcome counts as having seen the error; one that nobody saw is reported on the console.
    std::exception_ptr Error();
    void* Value();

    void OnSettled(std::function<void()> callback);

private:
    bool Settle(TaskStatus status, std::shared_ptr<void> value, std::exception_ptr error, Resume resume);

    mutable std::mutex _mutex;
    TaskStatus _status = TaskStatus::Pending;
    std::shared_ptr<void> _value;
    std::exception_ptr _error;
    bool _errorSeen = false;
    std::vector<std::function<void()>> _callbacks;
};

// The part of a task's promise that does not depend on its result type.
class Frame {
public:
    struct FinalAwaiter : std::suspend_always {
        void await_suspend(std::coroutine_handle<>) const noexcept { Finished->Finish(); }
        Frame* Finished;
    };

    explicit Frame(const Object* owner);
    Frame(const Frame&) = delete;
    Frame& operator=(const Frame&) = delete;
    ~Frame();

    std::suspend_never initial_suspend() noexcept { return {}; }
    FinalAwaiter final_suspend() noexcept { return {{}, this}; }
    void unhandled_exception() noexcept { _error = std::current_exception(); }

    void WaitFor(const std::shared_ptr<TaskState>& awaited);

    // Destroys every suspended frame, at shutdown. Answers whether there was one.
    static bool DestroyAll();

protected:
    std::shared_ptr<TaskState> _state;
    std::shared_ptr<void> _value;
    std::coroutine_handle<> _handle;

private:
    void Finish();

    std::shared_ptr<const Object> _owner;
    std::exception_ptr _error;
    std::shared_ptr<std::coroutine_handle<>> _waiting;  // Set while suspended; callbacks hold it weakly.
    std::list<Frame*>::iterator _entry;
};

// Shared by the copies of a completion source. When the last one goes, a pending task is abandoned.
struct TaskProducer {
    ~TaskProducer() { State->Abandon(); }
    std::shared_ptr<TaskState> State = std::make_shared<TaskState>();
};

}  // namespace detail
}  // namespace brim::engine
