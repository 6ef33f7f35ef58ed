#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/core.h"

namespace brim::frame::StringUtil {

// "ZizaRiriEvent" with a blank gives "Ziza Riri Event".
std::string InsertCharacterBeforeCaps(std::string_view itemName, char separator);

// "1st", "12th", "23rd"; below 1 just the number.
std::string AddOrdinalToNumber(int num);

inline bool IsNullOrEmpty(const std::optional<std::string>& text) {
    return !text || text->empty();
}

}  // namespace brim::frame::StringUtil
