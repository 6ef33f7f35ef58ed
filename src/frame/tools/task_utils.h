#pragma once

#include <functional>

#include "engine/async/task.h"
#include "engine/time/time_span.h"

namespace brim::frame::TaskUtils {

// Starts an animation and waits for it, but no longer than `time`, so that no flow hangs on one that never reports its
// end. The animation is not stopped, and how it ends does not matter. Only an error in starting it fails the task.
Task<> WrapAnimationWithTimer(std::function<AnyTask()> func, TimeSpan time);

}  // namespace brim::frame::TaskUtils
