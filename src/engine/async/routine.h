#pragma once

#include <any>
#include <concepts>
#include <coroutine>
#include <functional>
#include <memory>

#include "engine/async/task.h"

namespace brim::engine {

class Component;
class IRoutine;
class Routine;

namespace detail {
class RoutineRun;
}

// A routine that was started on a host. It does not keep the routine alive, and an empty handle is harmless.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<detail::RoutineRun> run) : _run(std::move(run)) {}

    bool IsRunning() const;
    void Stop() const;

private:
    std::weak_ptr<detail::RoutineRun> _run;
};

// What a step of a routine yields: nothing (one frame), a wait, a routine to run to its end first,
// or a task or started routine to wait for, however that ends.
struct Yielded {
    Yielded() = default;
    Yielded(std::nullptr_t) {}
    Yielded(const Routine& nested);
    template <std::derived_from<IRoutine> T>
    Yielded(std::shared_ptr<T> nested) : Nested(std::move(nested)) {}
    Yielded(const AnyTask& task);
    Yielded(const RoutineHandle& started);

    std::shared_ptr<IRoutine> Nested;
    std::function<bool()> KeepWaiting;  // Asked once a frame, from the next frame on.
    bool UntilEndOfFrame = false;
    std::any Value;  // For whoever steps the routine by hand; a host waits one frame.
};

Yielded WaitForEndOfFrame();
Yielded WaitForSeconds(float gameSeconds);
Yielded WaitForSecondsRealTime(float seconds);
Yielded WaitWhile(std::function<bool()> condition);
Yielded YieldValue(std::any value);

// A sequence of steps.
class IRoutine {
public:
    virtual ~IRoutine() = default;

    // Runs the next step; false once there is none. An error in the step reaches the caller.
    virtual bool Advance() = 0;

    // What was yielded last, also after the end.
    virtual const Yielded& Current() const = 0;
};

namespace detail {

class RoutineFrame {
public:
    explicit RoutineFrame(const Object* owner) : _owner(owner ? owner->weak_from_this().lock() : nullptr) {}

    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    std::suspend_always yield_value(Yielded yielded) { return Last = std::move(yielded), std::suspend_always{}; }
    void return_void() {}
    void unhandled_exception() noexcept { Error = std::current_exception(); }
    void await_transform() = delete;  // A routine yields; only a task awaits.

    Yielded Last;
    std::exception_ptr Error;

protected:
    std::shared_ptr<IRoutine> Adopt(std::coroutine_handle<> handle);

private:
    std::shared_ptr<const Object> _owner;
};

}  // namespace detail

// Work spread over frames, written as a coroutine. Unlike a task it does nothing until it is started, and it can be
// stopped between any two steps, which destroys its locals. The rules for arguments and owners are those of Task.
//
//     Routine Lamp::Blink() {
//         while (true) {
//             Toggle();
//             co_yield WaitForSeconds(0.5f);
//         }
//     }
class Routine {
public:
    struct promise_type : detail::RoutineFrame {
        promise_type() : RoutineFrame(nullptr) {}
        template <std::derived_from<Object> TOwner, class... TArgs>
        explicit promise_type(const TOwner& owner, const TArgs&...) : RoutineFrame(&owner) {}

        Routine get_return_object() { return Routine(Adopt(std::coroutine_handle<promise_type>::from_promise(*this))); }
    };

    explicit Routine(std::shared_ptr<IRoutine> steps) : _steps(std::move(steps)) {}

    bool Advance() const { return std::shared_ptr(_steps)->Advance(); }
    const Yielded& Current() const { return _steps->Current(); }

private:
    friend struct Yielded;
    std::shared_ptr<IRoutine> _steps;
};

// Runs the first step at once and the others from the frame loop. The routine stops for good when the host's object is
// deactivated or the host is destroyed, and does not start on such a host. An error ends it and goes to the console.
RoutineHandle StartRoutine(Component& host, Routine routine);
void StopAllRoutines(const Component& host);

}  // namespace brim::engine
