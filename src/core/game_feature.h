#pragma once

#include "engine/core/enum_names.h"

namespace brim::core {

// What the remote configuration can switch off. The numbers are its ids, and a name is also that feature's Id.
enum class GameFeature {
    StyleMyTile = 1,
    Homestead = 4,
    LuckyStar = 5,
    FakeVoting = 7,
    LuckyStarV2 = 8,
    Halloween = 9,
    Voting = 10,
    ZizaRiriRegular = 11,
    ZizaRiriReskin = 12,
};

constexpr auto EnumEntries(GameFeature) {
    using enum GameFeature;
    return std::to_array<EnumEntry>({{StyleMyTile, "StyleMyTile"},
                                     {Homestead, "Homestead"},
                                     {LuckyStar, "LuckyStar"},
                                     {FakeVoting, "FakeVoting"},
                                     {LuckyStarV2, "LuckyStarV2"},
                                     {Halloween, "Halloween"},
                                     {Voting, "Voting"},
                                     {ZizaRiriRegular, "ZizaRiriRegular"},
                                     {ZizaRiriReskin, "ZizaRiriReskin"}});
}

}  // namespace brim::core
