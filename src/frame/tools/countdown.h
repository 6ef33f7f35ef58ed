#pragma once

#include <algorithm>
#include <limits>

#include "engine/time/date_time.h"

namespace brim::frame {

// By the device's clock, and 0 once the date has passed.
inline int WholeSecondsUntil(DateTime date) {
    constexpr double kMost = std::numeric_limits<int>::max();
    return static_cast<int>(std::clamp((date - DateTime::Now()).TotalSeconds(), 0.0, kMost));
}

}  // namespace brim::frame
