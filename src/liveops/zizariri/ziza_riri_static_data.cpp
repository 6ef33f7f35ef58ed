#include "liveops/zizariri/ziza_riri_static_data.h"

namespace brim::liveops {

int ZizaRiriCrmCampaignStaticData::GetRequiredColorTiles(int userProgressValue) const {
    if (const auto* condition = FindOverride(userProgressValue)) {
        return condition->FinalGoal();
    }
    return userProgressValue > UserProgressSeparator ? RequiredTilesAfterSeparator : RequiredTilesBeforeSeparator;
}

std::vector<net::RewardSku> ZizaRiriCrmCampaignStaticData::GetZizaRiriCampaignRewards(int userProgressValue) const {
    if (const auto* condition = FindOverride(userProgressValue)) {
        return condition->FinalRewards();
    }
    std::vector<net::RewardSku> rewards;
    for (const auto& [type, value] : CampaignRewards) {
        rewards.push_back(type == progress::BrimfieldRewardTypes::Coins
                              ? net::RewardSku(static_cast<float>(value), AdditionalValueForCoinsRewardAmount)
                              : net::RewardSku(net::SkuId::Packs, static_cast<int>(value)));
    }
    return rewards;
}

const net::RewardConditionDto* ZizaRiriCrmCampaignStaticData::FindOverride(int userProgressValue) const {
    const auto found =
        std::ranges::find_if(RewardsOverride, [&](const auto& row) { return row.IsInRange(userProgressValue); });
    return found == RewardsOverride.end() ? nullptr : &*found;
}

void ZizaRiriCrmCampaignStaticData::Fields(FieldList& fields) {
    CrmCampaignStaticData::Fields(fields);
    fields("AdditionalValueForCoinsRewardAmount", AdditionalValueForCoinsRewardAmount);
    fields("RequiredTilesBeforeSeparator", RequiredTilesBeforeSeparator);
    fields("RequiredTilesAfterSeparator", RequiredTilesAfterSeparator);
    fields("UserProgressSeparator", UserProgressSeparator);
    fields("CampaignRewards", CampaignRewards);
    fields("Messages", Messages);
}

}  // namespace brim::liveops
