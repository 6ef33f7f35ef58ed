/*
 * Answers what goal and rewards apply at a given number of stars. Both getters try the server's
 * rows first and then fall back on the built-in values, so for one number they use the same row.
 */
#include "liveops/zizariri/ziza_riri_static_data.h"

namespace brim::liveops {

int ZizaRiriCrmCampaignStaticData::GetRequiredColorTiles(int userProgressValue) const {
    if (const auto* condition = FindOverride(userProgressValue)) {
        return condition->FinalGoal();
    }
    // The separator itself belongs to the lower side: by default 120 stars give 14 tiles, and 121
    // give 10.
    return userProgressValue > UserProgressSeparator ? RequiredTilesAfterSeparator : RequiredTilesBeforeSeparator;
}

std::vector<net::RewardSku> ZizaRiriCrmCampaignStaticData::GetZizaRiriCampaignRewards(int userProgressValue) const {
    if (const auto* condition = FindOverride(userProgressValue)) {
        return condition->FinalRewards();
    }
    return ToRewardUnits(CampaignRewards, AdditionalValueForCoinsRewardAmount);
}

const net::RewardConditionDto* ZizaRiriCrmCampaignStaticData::FindOverride(int userProgressValue) const {
    // Where ranges overlap, the first row in the list wins.
    const auto found =
        std::ranges::find_if(RewardsOverride, [&](const auto& row) { return row.IsInRange(userProgressValue); });
    // Points into RewardsOverride, so it must not be kept across a change to that list.
    return found == RewardsOverride.end() ? nullptr : &*found;
}

// RewardsOverride is not listed, so it is no part of the settings read or written through these
// fields.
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
