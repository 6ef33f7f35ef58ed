#pragma once

#include <functional>
#include <source_location>

#include "engine/async/promise.h"

namespace brim::engine {
class Component;
}

// Waits as promises, in seconds of real time. Each runs on the given host, or else on the helper object, which outlives
// the scenes. A wait whose host is deactivated or destroyed never settles.
namespace brim::frame::PromiseUtils {

void ListenToUnhandledPromiseExceptions();

// Asks at once, then every frame. At the time-out the promise is rejected, or else left pending for good.
Promise<> WaitForCondition(Component& host, std::function<bool()> condition, float timeout, bool rejectOnTimeout,
                           std::source_location caller = std::source_location::current());
Promise<> WaitForCondition(std::function<bool()> condition, float timeout, bool rejectOnTimeout,
                           std::source_location caller = std::source_location::current());

// Resolves that many whole frames later, and never in this one.
Promise<> WaitForEndOfFrame(int frameCount);

Promise<> WaitFor(Component& host, float duration);
Promise<> WaitFor(float duration);

}  // namespace brim::frame::PromiseUtils
