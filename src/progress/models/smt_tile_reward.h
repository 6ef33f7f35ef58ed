#pragma once

#include "engine/data/shape.h"
#include "progress/models/brimfield_reward.h"

namespace brim::progress {

// One thing that a finished Style My Tile tile pays.
struct SmtTileReward {
    BrimfieldRewardTypes type = BrimfieldRewardTypes::Coins;
    std::int64_t amount = 0;

    void Fields(FieldList& fields) {
        fields("type", type);
        fields("amount", amount);
    }
};

}  // namespace brim::progress
