#pragma once

#include "engine/kit/kit.h"
#include "frame/text/time_text.h"

namespace brim::homestead {

namespace look {

inline constexpr Color kAccent = Color::Hex(0x8F5BE6);
// From the screen's top edge to where the top panel ends.
inline constexpr float kBelowTopPanel = 210;

}  // namespace look

// The quest's time left: in days, until the last three.
inline std::string CountdownText(TimeSpan left) {
    return frame::TimeExtension::ToTotalHoursMinSec(left, 3);
}

}  // namespace brim::homestead
