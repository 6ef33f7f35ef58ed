/*
 * Gives the reward kinds their fixed numbers and lists each beside its name.
 */
#pragma once

#include "engine/core/enum_names.h"

namespace brim::net {

// The kind of one reward unit, as the server numbers them.
enum class SkuId {
    // UserBonusSkuUnitDto casts a received number to this type without a check, so a SkuId may
    // hold a value with no enumerator here.
    None = 0,
    Coins = 203,
    Packs = 204,
    RareItem = 216,
    VoteSpecialOffer = 217,
    MultiplierCoins = 218,
    HomesteadCurrency = 220,
};

// The argument's value is unused: its type alone selects this overload. A new kind needs a row
// here as well as an enumerator.
constexpr auto EnumEntries(SkuId) {
    using enum SkuId;
    return std::to_array<EnumEntry>({{None, "None"},
                                     {Coins, "Coins"},
                                     {Packs, "Packs"},
                                     {RareItem, "RareItem"},
                                     {VoteSpecialOffer, "VoteSpecialOffer"},
                                     {MultiplierCoins, "MultiplierCoins"},
                                     {HomesteadCurrency, "HomesteadCurrency"}});
}

}  // namespace brim::net
