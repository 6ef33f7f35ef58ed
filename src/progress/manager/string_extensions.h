#pragma once

#include <string>

namespace brim::progress {

// An amount short enough for a counter: "9,999", "12.3K", "1,500M".
std::string ToShortenedString(double value);

}  // namespace brim::progress
