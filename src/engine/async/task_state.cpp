/*
 * Carries an outcome from whoever finishes a task to those who wait on it, and drives the
 * coroutine frames behind tasks. A state leaves Pending once, under its mutex, and then passes its
 * callbacks on, inline or through the main-thread queue. A waiting frame is resumed by such a
 * callback, or destroyed if the awaited task was abandoned. Destroying an unfinished frame
 * abandons its own task, so abandonment spreads from waiter to waiter.
 */
#include "engine/async/task_state.h"

#include <algorithm>
#include <cassert>
#include <utility>

#include "engine/async/main_thread.h"
#include "engine/core/console.h"
#include "engine/core/errors.h"

namespace brim::engine::detail {
namespace {

std::list<Frame*> liveFrames;

}  // namespace

TaskState::~TaskState() {
    if (_status == TaskStatus::Faulted && !_errorSeen) {
        console::Unhandled(_error);
    }
}

TaskStatus TaskState::Status() const {
    const std::scoped_lock lock(_mutex);
    return _status;
}

bool TaskState::Succeed(std::shared_ptr<void> value, Resume resume) {
    return Settle(TaskStatus::Succeeded, std::move(value), nullptr, resume);
}

bool TaskState::Fail(std::exception_ptr error, Resume resume) {
    // Cancellation travels as an error and is told apart by type alone. As it is not Faulted, the
    // destructor does not report it.
    const auto status = Is<OperationCanceledException>(error) ? TaskStatus::Canceled : TaskStatus::Faulted;
    return Settle(status, nullptr, std::move(error), resume);
}

bool TaskState::Abandon() {
    // Queued, because this is called from destructors at any depth, and it ends in frames being destroyed.
    return Settle(TaskStatus::Abandoned, nullptr, nullptr, Resume::Queued);
}

std::exception_ptr TaskState::Error() {
    const std::scoped_lock lock(_mutex);
    _errorSeen = _errorSeen || _error;
    return _error;
}

void* TaskState::Value() {
    const auto status = Status();
    if (const auto error = Error()) {
        std::rethrow_exception(error);
    }
    if (status != TaskStatus::Succeeded) {
        // Pending and abandoned tasks both end here. On success the pointer is null for a task
        // without a value, and otherwise lasts as long as the state.
        throw InvalidOperationException("The task has not finished");
    }
    return _value.get();
}

void TaskState::OnSettled(std::function<void()> callback) {
    std::unique_lock lock(_mutex);
    if (_status == TaskStatus::Pending) {
        _callbacks.push_back(std::move(callback));
        return;
    }
    // The callback may query this same state, and the mutex is not recursive.
    lock.unlock();
    callback();
}

bool TaskState::Settle(TaskStatus status, std::shared_ptr<void> value, std::exception_ptr error, Resume resume) {
    std::unique_lock lock(_mutex);
    if (_status != TaskStatus::Pending) {
        return false;
    }
    _status = status;
    _value = std::move(value);
    _error = std::move(error);
    // Taken under the lock, so that a callback registered from now on sees the settled status and
    // is called by OnSettled instead.
    auto callbacks = std::exchange(_callbacks, {});
    lock.unlock();

    for (auto& callback : callbacks) {
        if (resume == Resume::Inline && main_thread::IsCurrent()) {
            console::Guarded(callback);
        } else {
            main_thread::Post(std::move(callback));
        }
    }
    return true;
}

Frame::Frame(const Object* owner)
    : _state(std::make_shared<TaskState>()), _owner(owner ? owner->weak_from_this().lock() : nullptr) {
    assert(main_thread::IsCurrent() && "coroutines run on the main thread; use RunInBackground for other work");
    _entry = liveFrames.insert(liveFrames.end(), this);
}

Frame::~Frame() {
    liveFrames.erase(_entry);
    // Finish empties this before it destroys the frame. If it is still set, the coroutine was
    // destroyed before its end and can no longer finish the task.
    if (_state) {
        _state->Abandon();
    }
}

void Frame::WaitFor(const std::shared_ptr<TaskState>& awaited) {
    _waiting = std::make_shared<std::coroutine_handle<>>(_handle);
    // The frame holds the awaited state for as long as it waits, so the plain pointer is safe.
    auto wake = [this, waiting = std::weak_ptr(_waiting), state = awaited.get()] {
        if (waiting.expired()) {
            return;
        }
        // Cleared before going on, because the resumed coroutine may start another wait, with a
        // new token, or end and destroy this frame.
        _waiting = nullptr;
        if (state->Status() == TaskStatus::Abandoned) {
            _handle.destroy();
        } else {
            _handle.resume();
        }
    };
    if (awaited->Status() == TaskStatus::Abandoned) {
        // OnSettled would call back at once and destroy this frame while it is still inside
        // WaitFor.
        main_thread::Post(std::move(wake));
    } else {
        awaited->OnSettled(std::move(wake));
    }
}

void Frame::Finish() {
    // The frame goes first, so that its locals and arguments are gone before any waiter goes on.
    const auto state = std::move(_state);
    auto value = std::move(_value);
    auto error = std::move(_error);
    _handle.destroy();
    if (error) {
        state->Fail(std::move(error), Resume::Inline);
    } else {
        state->Succeed(std::move(value), Resume::Inline);
    }
}

bool Frame::DestroyAll() {
    // Newest first: a frame's callees are younger than it is, and may use what it owns.
    const bool any = !liveFrames.empty();
    while (!liveFrames.empty()) {
        // The frame's destructor takes it off the list. Destroying one may change the list
        // further, so the last entry is looked up afresh each time.
        liveFrames.back()->_handle.destroy();
    }
    return any;
}

}  // namespace brim::engine::detail
