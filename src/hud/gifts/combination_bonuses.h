#pragma once

#include <optional>
#include <vector>

#include "net/bonuses/sku_id.h"

namespace brim::frame {
class Logger;
}
namespace brim::net {
struct UserBonusSkuUnitDto;
}

namespace brim::hud {

// The kind of a gift as a whole.
enum class CombinationSkuId { None, Packs, Coins, CompensationMultipleReward, HomesteadCurrency };

// Empty, with the error logged, for a number that this version of the game does not know.
std::optional<net::SkuId> ConvertSkuId(int value, const frame::Logger& logger);

namespace CombinationBonusesToSkuIdMapper {

// None unless the units are one of the compositions that the game accepts. Unknown units do not count.
CombinationSkuId GetCombinationBenefitsBonusSkuId(const std::vector<net::UserBonusSkuUnitDto>& units);

}  // namespace CombinationBonusesToSkuIdMapper
}  // namespace brim::hud
