#pragma once

#include <algorithm>
#include <cmath>

#include "progress/economy/economy.h"

namespace brim::progress {

// The coins of a reward that is given as a factor of the decoration price at an index. The product is single
// precision, as a wider one would round some rewards up by one.
inline int CoinValueOf(float factor, const IEconomicModel& economy, int costIndex) {
    constexpr float kMost = 2e9f;
    const float coins = std::ceil(static_cast<float>(economy.DecorationValueAt(costIndex)) * factor);
    return static_cast<int>(std::clamp(coins, -kMost, kMost));
}

}  // namespace brim::progress
