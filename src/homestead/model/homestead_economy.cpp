/*
 * Answers what the mode pays and charges from a single economy, chosen by segment in the
 * constructor and copied. The constructor refuses a missing segment or an empty price list, so
 * later queries can take the first price list without a check. Rewards are fixed numbers or rolls
 * from tables, and costs are looked up by mission or by size and class. The Fields methods at the
 * end tie each settings key to the member that holds it.
 */
#include "homestead/model/homestead_economy.h"

#include <algorithm>

#include "engine/core/errors.h"
#include "engine/core/random.h"

namespace brim::homestead {
namespace {

// The thresholds are running totals, not single chances. With rows at 50, 80 and 100, a draw of 63
// takes the second row, whose chance is 80 - 50 = 30 percent. An empty table, or a draw above the
// last threshold, pays 0.
int Roll(const std::vector<HomesteadRewardProbability>& table) {
    const float drawn = random::Range(0.0f, 100.0f);
    const auto row = std::ranges::find_if(table, [&](const auto& each) { return each.Probability >= drawn; });
    return row != table.end() ? row->PurpleCoinsReward : 0;
}

}  // namespace

HomesteadEconomicModel::HomesteadEconomicModel(std::shared_ptr<const HomesteadEconomicGroupsConfig> groups) {
    // If two groups name the same segment, the first one wins.
    const auto group = std::ranges::find(groups->Configs, HomesteadSegmentation::GetActualSegment(),
                                         &HomesteadEconomicGroup::SegmentByUDID);
    if (group == groups->Configs.end() || group->Config.Prices.empty()) {
        throw InvalidOperationException("Homestead has no economy for this player's segment");
    }
    _config = group->Config;
}

int HomesteadEconomicModel::GetRewardBy(HomesteadCurrencyTrigger trigger) const {
    using enum HomesteadCurrencyTrigger;
    switch (trigger) {
        case RVComplete: return _config.RVSettings.TokensRewardValue;
        case FirstStar: return _config.FirstStarReward;
        case SecondStar: return Roll(_config.twoRewardProbabilities);
        case ThirdStar: return Roll(_config.threeRewardProbabilities);
        case MapCompletion: return Roll(_config.mapCompletionRewardProbabilities);
        case CurrencyIntro: return _config.CurrencyIntroPrize;
    }
    // Reached only by a number that names no trigger, such as 5, which the enum skips between
    // MapCompletion and CurrencyIntro.
    return 0;
}

// The quest id is ignored, and a mission that is absent from the list throws instead of costing
// nothing.
HomesteadRareCostData HomesteadEconomicModel::GetHomesteadRareBlockCostByMissionId(int, int missionId) const {
    const auto& costs = _config.Prices.front().RareBlockCostList;
    const auto found = std::ranges::find(costs, missionId, &HomesteadRareCostData::MissionId);
    return found != costs.end() ? *found : throw ArgumentOutOfRangeException("This mission's rares have no price");
}

std::int64_t HomesteadEconomicModel::GetHomesteadBlockCostByType(tiles::BlockSizeType blockSize,
                                                                 HomesteadInventoryItemPriceType type) const {
    const auto& rows = _config.inventoryItemEconomyPrices;
    const auto row = std::ranges::find_if(
        rows, [&](const auto& each) { return each.BlockSize == blockSize && each.Price.Type == type; });
    // The caller cannot tell a missing row from a price that is really 0.
    return row != rows.end() ? row->Price.Value : 0;
}

void HomesteadRVTokensSettings::Fields(FieldList& fields) {
    fields("TokensRewardValue", TokensRewardValue);
    fields("MaxRvPerDay", MaxRvPerDay);
}

void HomesteadRareCostData::Fields(FieldList& fields) {
    fields("MissionId", MissionId);
    fields("RareCost", RareCost);
    fields("RareNeeded", RareNeeded);
}

void HomesteadQuestBlockPrices::Fields(FieldList& fields) {
    fields("RareBlockCostList", RareBlockCostList);
}

void HomesteadRewardProbability::Fields(FieldList& fields) {
    fields("Probability", Probability);
    fields("PurpleCoinsReward", PurpleCoinsReward);
}

void HomesteadInventoryItemEconomyPrice::Fields(FieldList& fields) {
    fields("BlockSize", BlockSize).ByName();
    fields("Price", Price);
}

void HomesteadEconomicConfig::Fields(FieldList& fields) {
    fields("RVSettings", RVSettings);
    fields("Prices", Prices);
    fields("CurrencyIntroPrize", CurrencyIntroPrize);
    fields("FirstStarReward", FirstStarReward);
    fields("mapCompletionRewardProbabilities", mapCompletionRewardProbabilities);
    fields("twoRewardProbabilities", twoRewardProbabilities);
    fields("threeRewardProbabilities", threeRewardProbabilities);
    fields("inventoryItemEconomyPrices", inventoryItemEconomyPrices);
}

void HomesteadEconomicGroup::Fields(FieldList& fields) {
    // ByName ties the segment to its name from EnumEntries, such as DEFAULT, rather than to its
    // number, so the order of the enumerators does not matter to the settings.
    fields("SegmentByUDID", SegmentByUDID).ByName();
    fields("Config", Config);
}

void HomesteadEconomicGroupsConfig::Fields(FieldList& fields) {
    fields("Configs", Configs);
}

}  // namespace brim::homestead
