/*
 * Offers waits as promises that are settled by routines. A public function returns its promise
 * while a routine on the host holds a copy of it and settles it later. WaitForCondition polls a
 * predicate against a deadline; the other waits share ResolveAfter, which yields a set number of
 * times and then resolves.
 */
#include "frame/tools/promise_utils.h"

#include <fmt/format.h>

#include "engine/core/console.h"
#include "engine/core/per_run.h"
#include "engine/time/clock.h"
#include "frame/scene/mu_scene_helper.h"

namespace brim::frame::PromiseUtils {
namespace {

struct UnhandledListener : Object {
    UnhandledListener() {
        UnhandledPromiseException().Add(this, [](const std::string& sender, const std::exception_ptr& error) {
            console::Error(fmt::format("Caught unhandled promise exception on object {0}! Exception:\n{1}", sender,
                                       Describe(error)));
        });
    }
};

// The parameters are taken by value because the routine outlives the call that starts it;
// references to the caller's locals would dangle.
Routine InternalWaitForCondition(Promise<> promise, std::function<bool()> condition, float timeout,
                                 bool rejectOnTimeout, std::source_location caller) {
    const auto end = game_clock::RealTime() + TimeSpan::FromSeconds(timeout);
    // The condition is asked before the clock, so one that comes true just as the time runs out
    // still resolves the promise.
    while (!condition()) {
        if (game_clock::RealTime() >= end) {
            if (rejectOnTimeout) {
                // `caller` is the place that asked for the wait, which says more in the error than
                // a position in this routine.
                const auto place = fmt::format("{}:{}", caller.file_name(), caller.line());
                promise.Reject(std::make_exception_ptr(
                    TimeoutException(fmt::format("InternalWaitForCondition Timed out\nStacktrace: {0}", place))));
            }
            co_return;
        }
        co_yield nullptr;
    }
    promise.Resolve();
}

// A null `wait` passes one frame per turn, so `times` counts frames; a timed wait is yielded once.
Routine ResolveAfter(Promise<> promise, Yielded wait, int times) {
    for (int i = 0; i < times; ++i) {
        co_yield wait;
    }
    promise.Resolve();
}

}  // namespace

void ListenToUnhandledPromiseExceptions() {
    // The per-run object subscribes in its constructor, so calling this again in the same run adds
    // no second listener.
    PerRun<UnhandledListener>();
}

Promise<> WaitForCondition(Component& host, std::function<bool()> condition, float timeout, bool rejectOnTimeout,
                           std::source_location caller) {
    // A bad time-out throws at the call itself and does not come back as a rejected promise.
    if (timeout <= 0) {
        throw ArgumentException("Timeout must be positive number");
    }
    return Promise<>([&](const Promise<>& promise) {
        // A condition that already holds resolves at once, and no routine is started.
        if (condition()) {
            promise.Resolve();
        } else {
            StartRoutine(host, InternalWaitForCondition(promise, condition, timeout, rejectOnTimeout, caller));
        }
    });
}

Promise<> WaitForCondition(std::function<bool()> condition, float timeout, bool rejectOnTimeout,
                           std::source_location caller) {
    // `caller` is passed on explicitly; the default argument would name this line instead.
    return WaitForCondition(*MuSceneHelper::HelperSceneObject(), std::move(condition), timeout, rejectOnTimeout,
                            caller);
}

Promise<> WaitForEndOfFrame(int frameCount) {
    const Promise<> promise;
    // A count of 0 or less is raised to 1, or the promise would resolve without waiting for a
    // frame.
    StartRoutine(*MuSceneHelper::HelperSceneObject(), ResolveAfter(promise, nullptr, std::max(frameCount, 1)));
    return promise;
}

Promise<> WaitFor(Component& host, float duration) {
    const Promise<> promise;
    StartRoutine(host, ResolveAfter(promise, WaitForSecondsRealTime(duration), 1));
    return promise;
}

Promise<> WaitFor(float duration) {
    return WaitFor(*MuSceneHelper::HelperSceneObject(), duration);
}

}  // namespace brim::frame::PromiseUtils
