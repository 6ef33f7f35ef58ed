#pragma once

#include "engine/core/enum_names.h"

namespace brim::core {

// Analytics receives the names, spelled as they are.
enum class TileType { Standart = 0, StyleMyTyle = 2, Campaign = 3 };

constexpr auto EnumEntries(TileType) {
    using enum TileType;
    return std::to_array<EnumEntry>({{Standart, "Standart"}, {StyleMyTyle, "StyleMyTyle"}, {Campaign, "Campaign"}});
}

}  // namespace brim::core
