#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/core.h"

// The game's one culture: a point before the fraction, commas between thousands.
namespace brim::engine {

// By a picture such as "#,0", "0.#", "0.00" or "#.0#": a 0 is a digit that always shows, a # one that shows when it
// matters, and a comma asks for grouping. The number is rounded as a decimal, midpoint away from zero.
std::string FormatNumber(double value, std::string_view picture);
std::string FormatNumber(float value, std::string_view picture);
std::string FormatNumber(std::int64_t value, std::string_view picture);
std::string FormatNumber(int value, std::string_view picture);

// As short as it can be: 15 significant digits of a double, 7 of a float.
std::string ToText(double value);
std::string ToText(float value);

// "True" or "False".
std::string ToText(bool value);

// The whole text must be the number, apart from blanks around it.
std::optional<int> ParseInt(std::string_view text);
std::optional<std::int64_t> ParseInt64(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);

// Drops the fraction. What does not fit gives the nearest limit, and NaN gives 0.
int TruncateToInt(double value);
std::int64_t TruncateToInt64(double value);

}  // namespace brim::engine
