/*
 * Turns the raw numbers of a gift's units into known goods, leaves out those that cannot be
 * converted, and compares what remains as a whole with a short table of accepted compositions.
 */
#include "hud/gifts/combination_bonuses.h"

#include <algorithm>

#include "frame/logging/logger.h"
#include "frame/tools/enum_ext.h"
#include "net/bonuses/user_bonus_dto.h"

namespace brim::hud {
namespace {

using net::SkuId;

const auto Log = frame::LogManager::GetLogger("CombinationBonusesToSkuIdMapper");

const std::pair<CombinationSkuId, std::vector<SkuId>> kAccepted[] = {
    {CombinationSkuId::Coins, {SkuId::Coins}},
    {CombinationSkuId::Packs, {SkuId::Packs}},
    {CombinationSkuId::HomesteadCurrency, {SkuId::HomesteadCurrency}},
    {CombinationSkuId::CompensationMultipleReward, {SkuId::Coins, SkuId::Packs}},
};

}  // namespace

std::optional<SkuId> ConvertSkuId(int value, const frame::Logger& logger) {
    try {
        return frame::SafeConverter::TryToConvertIntToEnum<SkuId>(value);
    } catch (const frame::IncorrectConvertToEnumException& error) {
        logger.Error(error.what());
        return std::nullopt;
    }
}

CombinationSkuId CombinationBonusesToSkuIdMapper::GetCombinationBenefitsBonusSkuId(
    const std::vector<net::UserBonusSkuUnitDto>& units) {
    std::vector<SkuId> skus;
    for (const auto& unit : units) {
        if (const auto sku = ConvertSkuId(unit.skuId, Log)) {
            skus.push_back(*sku);
        }
    }
    for (const auto& [combination, benefits] : kAccepted) {
        // The order of the units does not matter, but their number does. Packs followed by Coins
        // matches the pair of Coins and Packs, while Coins twice matches no row and gives None, as
        // does a gift with no known units.
        if (std::ranges::is_permutation(benefits, skus)) {
            return combination;
        }
    }
    return CombinationSkuId::None;
}

}  // namespace brim::hud
