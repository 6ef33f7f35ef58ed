#pragma once

#include "engine/data/shape.h"

namespace brim::net {

// The amounts of one unit of a server bonus or a voting reward.
struct UserBonusSkuDataDto {
    float amount = 0;
    float multiplier = 0;
    std::int64_t rareId = 0;
    std::int64_t offerPrice = 0;
    std::int64_t fullPrice = 0;

    void Fields(FieldList& fields) {
        fields("amount", amount);
        fields("multiplier", multiplier);
        fields("rareId", rareId);
        fields("offerPrice", offerPrice);
        fields("fullPrice", fullPrice);
    }

    bool operator==(const UserBonusSkuDataDto&) const = default;
};

}  // namespace brim::net
