/*
 * Reads a campaign's built-in rewards and turns them into the units that the server's rewards use.
 */
#include "liveops/crm/crm_campaign_static_data.h"

#include "engine/text/number_format.h"

namespace brim::liveops {

using progress::BrimfieldRewardTypes;

double CampaignChestData::ValueOf(BrimfieldRewardTypes type) const {
    const auto reward = std::ranges::find(Rewards, type, &progress::BrimfieldReward::RewardTypes);
    return reward == Rewards.end() ? 0 : static_cast<double>(reward->RewardValue);
}

std::vector<BrimfieldRewardTypes> CampaignChestData::Types() const {
    std::vector<BrimfieldRewardTypes> types;
    for (const auto& reward : Rewards) {
        // Order is kept, and a type that occurs twice is listed twice.
        types.push_back(reward.RewardTypes);
    }
    return types;
}

std::vector<net::RewardSku> ToRewardUnits(const std::vector<progress::BrimfieldReward>& rewards, int tilesAhead) {
    std::vector<net::RewardSku> units;
    for (const auto& [type, value] : rewards) {
        // Only coins depend on tilesAhead; for packs the value is the count itself, and the cast
        // drops any fraction.
        units.push_back(type == BrimfieldRewardTypes::Coins
                            ? net::RewardSku(static_cast<float>(value), tilesAhead)
                            : net::RewardSku(net::SkuId::Packs, static_cast<int>(value)));
    }
    return units;
}

int PacksOf(const std::vector<net::RewardSku>& units) {
    double packs = 0;
    // Coins units add nothing, so coins with packs of 3 and 4 give 7.
    for (const auto& unit : units) {
        packs += unit.SkuType() == net::SkuId::Packs ? unit.skuData.amount : 0;
    }
    return TruncateToInt(packs);
}

}  // namespace brim::liveops
