/*
 * Names the kinds of reward and pairs a kind with an amount. The balance models return these
 * numbers as their reward ids, so reordering the kinds would send rewards to a different balance.
 */
#pragma once

#include <cstdint>

#include "engine/core/enum_names.h"

namespace brim::progress {

// The number is also the reward id of a flight.
enum class BrimfieldRewardTypes { None = -1, Coins, Stars, Packs, HomesteadCurrency, HomesteadRare, CrmDecorations };

// Found by argument type; the value passed is ignored. A new kind needs a row here too.
constexpr auto EnumEntries(BrimfieldRewardTypes) {
    using enum BrimfieldRewardTypes;
    return std::to_array<EnumEntry>({{None, "None"},
                                     {Coins, "Coins"},
                                     {Stars, "Stars"},
                                     {Packs, "Packs"},
                                     {HomesteadCurrency, "HomesteadCurrency"},
                                     {HomesteadRare, "HomesteadRare"},
                                     {CrmDecorations, "CrmDecorations"}});
}

struct BrimfieldReward {
    BrimfieldRewardTypes RewardTypes = BrimfieldRewardTypes::Coins;
    std::int64_t RewardValue = 0;

    // A template, so any visitor that takes a name and a member will do.
    void Fields(auto& fields) {
        fields("RewardTypes", RewardTypes);
        fields("RewardValue", RewardValue);
    }
};

}  // namespace brim::progress
