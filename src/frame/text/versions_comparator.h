#pragma once

#include <string_view>

#include "engine/core/core.h"

namespace brim::frame::VersionsComparator {

// Orders versions such as "1.10" and "1.9.0": negative when the first is the older. Trailing zeros do not count.
// Throws FormatException for a piece that is not an integer.
int Compare(std::string_view first, std::string_view second);

}  // namespace brim::frame::VersionsComparator
