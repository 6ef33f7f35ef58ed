/*
 * Steps started routines from the frame loop. StartRoutine wraps a routine in a run, hands it to a
 * stepping component on the host's object and takes the first step at once; later steps come from
 * that component's update or, after an end-of-frame wait, from a task callback. A run keeps a
 * stack of nested routines and advances the innermost one until something yields a wait. The
 * component's list owns the runs, while handles and callbacks refer to them weakly.
 */
#include "engine/async/routine.h"

#include "engine/core/console.h"
#include "engine/scene/scene_object.h"
#include "engine/time/clock.h"
#include "engine/time/pacing.h"
#include "engine/time/timer.h"

namespace brim::engine {
namespace detail {

// One started routine, with the routines nested in it.
class RoutineRun : public std::enable_shared_from_this<RoutineRun> {
public:
    RoutineRun(Component& host, std::shared_ptr<IRoutine> routine) : _host(Weak(&host)), _stack{std::move(routine)} {}

    // The host is held weakly, so a run also counts as over when its host is gone or destroyed,
    // even with routines left on the stack.
    bool IsRunning() const {
        const auto host = _host.lock();
        return !_stack.empty() && host && !host->IsDestroyed();
    }
    bool RunsOn(const Component& host) const { return _host.lock().get() == &host; }
    // The stack is emptied before the old routines are destroyed, so a destructor among their
    // locals that asks about this run finds it already over.
    void Stop() { std::exchange(_stack, {}); }

    void StepIfDue() {
        // The frame check keeps a run that was stepped in frame 10 from being stepped again by an
        // update in frame 10; its condition is first asked in frame 11.
        if (!IsRunning() || _waitsForEndOfFrame || _steppedInFrame == game_clock::FrameCount()) {
            return;
        }
        StopOnError([this] {
            // No condition, as after a plain yield or a yielded value, means the run is due. The
            // condition is asked inside the guard, so an error in it ends the run just as an error
            // in a step does.
            if (!_keepWaiting || !_keepWaiting()) {
                RunToNextWait();
            }
        });
    }

    void Step() {
        StopOnError([this] { RunToNextWait(); });
    }

private:
    void StopOnError(const std::function<void()>& action) {
        try {
            action();
        } catch (...) {
            Stop();
            console::Unhandled(std::current_exception());
        }
    }

    // Entering and leaving a nested routine costs no frame: if A yields B, B takes its first step
    // in this same loop, and when B ends it is popped and A goes on at once.
    void RunToNextWait() {
        _steppedInFrame = game_clock::FrameCount();
        while (IsRunning()) {
            const auto routine = _stack.back();  // Held, because a step may stop its own run.
            const bool yielded = routine->Advance();
            // A step that stopped its own run has emptied the stack, so there is nothing to pop
            // and what it yielded is dropped.
            if (_stack.empty()) {
                return;
            }
            if (!yielded) {
                _stack.pop_back();
            } else if (const auto& nested = routine->Current().Nested) {
                _stack.push_back(nested);
            } else {
                return BeginWait(routine->Current());
            }
        }
    }

    void BeginWait(const Yielded& wait) {
        // Both fields are overwritten at each wait, which also clears what the previous wait left
        // behind.
        _keepWaiting = wait.KeepWaiting;
        _waitsForEndOfFrame = wait.UntilEndOfFrame;
        if (_waitsForEndOfFrame) {
            // Until this callback comes, the flag makes StepIfDue pass the run over. If the run
            // was stopped meanwhile, Step finds an empty stack and does nothing.
            EndOfFrame().OnSettled([weak = weak_from_this()] {
                if (const auto run = weak.lock()) {
                    run->Step();
                }
            });
        }
    }

    std::weak_ptr<Component> _host;
    std::vector<std::shared_ptr<IRoutine>> _stack;
    std::function<bool()> _keepWaiting;
    bool _waitsForEndOfFrame = false;
    int _steppedInFrame = -1;
};

}  // namespace detail

namespace {

// Owns the coroutine: destroying this object destroys the coroutine's locals, which is how
// stopping a run cleans up. The referenced frame is the coroutine's own promise, so it lives
// exactly as long as the handle is valid.
class CoroutineSteps final : public IRoutine {
public:
    CoroutineSteps(std::coroutine_handle<> handle, detail::RoutineFrame& frame) : _handle(handle), _frame(frame) {}
    CoroutineSteps(const CoroutineSteps&) = delete;
    CoroutineSteps& operator=(const CoroutineSteps&) = delete;
    ~CoroutineSteps() override { _handle.destroy(); }

    bool Advance() override {
        // Resuming a finished coroutine is undefined, so advancing past the end just answers false
        // again.
        if (!_handle.done()) {
            _handle.resume();
        }
        if (const auto error = std::exchange(_frame.Error, nullptr)) {
            std::rethrow_exception(error);
        }
        return !_handle.done();
    }

    const Yielded& Current() const override { return _frame.Last; }

private:
    std::coroutine_handle<> _handle;
    detail::RoutineFrame& _frame;
};

// Steps the routines of all components on its object, so only objects that run routines pay for them.
class RoutineRunner final : public Component {
public:
    void Add(std::shared_ptr<detail::RoutineRun> run) {
        _runs.push_back(std::move(run));
        pacing::KeepAwake();
    }

    void StopAll(const Component& host) {
        for (const auto& run : std::vector(_runs)) {
            if (run->RunsOn(host)) {
                run->Stop();
            }
        }
    }

protected:
    void Update() override {
        // A step may start routines here or disable this object, and both change the list. The
        // copy keeps the loop valid; a run added meanwhile has had its first step from
        // StartRoutine.
        const auto runs = _runs;
        for (const auto& run : runs) {
            run->StepIfDue();
        }
        std::erase_if(_runs, [](const auto& run) { return !run->IsRunning(); });
        // A routine moves a little at every frame, or waits on a condition that nothing else announces.
        if (!_runs.empty()) {
            pacing::KeepAwake();
        }
    }

    void OnDisable() override {
        for (const auto& run : std::exchange(_runs, {})) {
            run->Stop();
        }
    }

private:
    std::vector<std::shared_ptr<detail::RoutineRun>> _runs;
};

// The end is fixed when the wait is made: 0.5 seconds asked for at 10.0 ends at 10.5, and the
// routine goes on in the first frame whose clock has reached that.
Yielded WaitOn(TimeSpan (*clock)(), float seconds) {
    return WaitWhile([clock, end = clock() + TimeSpan::FromSeconds(seconds)] { return clock() < end; });
}

}  // namespace

std::shared_ptr<IRoutine> detail::RoutineFrame::Adopt(std::coroutine_handle<> handle) {
    return std::make_shared<CoroutineSteps>(handle, *this);
}

bool RoutineHandle::IsRunning() const {
    const auto run = _run.lock();
    return run && run->IsRunning();
}

void RoutineHandle::Stop() const {
    if (const auto run = _run.lock()) {
        run->Stop();
    }
}

Yielded::Yielded(const Routine& nested) : Nested(nested._steps) {}
// Any outcome ends the wait, abandonment included. The task's error is not read here, so this wait
// does not mark it as seen.
Yielded::Yielded(const AnyTask& task) : KeepWaiting([task] { return task.IsPending(); }) {}
Yielded::Yielded(const RoutineHandle& started) : KeepWaiting([started] { return started.IsRunning(); }) {}

Yielded WaitForEndOfFrame() {
    Yielded wait;
    wait.UntilEndOfFrame = true;
    return wait;
}

Yielded WaitForSeconds(float gameSeconds) {
    return WaitOn(game_clock::GameTime, gameSeconds);
}

Yielded WaitForSecondsRealTime(float seconds) {
    return WaitOn(game_clock::RealTime, seconds);
}

Yielded WaitWhile(std::function<bool()> condition) {
    Yielded wait;
    wait.KeepWaiting = std::move(condition);
    return wait;
}

Yielded YieldValue(std::any value) {
    Yielded yielded;
    yielded.Value = std::move(value);
    return yielded;
}

RoutineHandle StartRoutine(Component& host, Routine routine) {
    if (host.IsDestroyed() || !host.Owner().ActiveInHierarchy()) {
        console::Warning("A routine cannot start on the inactive object '" + host.Owner().Name() + "'");
        return {};
    }
    // Yielded is a friend of Routine, so the conversion is how the steps are reached from here.
    const auto run = std::make_shared<detail::RoutineRun>(host, Yielded(routine).Nested);
    host.Owner().GetOrAdd<RoutineRunner>()->Add(run);
    // The run is added first, so that a first step which stops all routines or disables the object
    // reaches this run too.
    run->Step();
    return RoutineHandle(run);
}

void StopAllRoutines(const Component& host) {
    // The runner serves all components of the object, so the host is passed on to pick out its own
    // runs.
    if (const auto runner = host.Owner().Get<RoutineRunner>()) {
        runner->StopAll(host);
    }
}

}  // namespace brim::engine
