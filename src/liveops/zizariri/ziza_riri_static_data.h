#pragma once

#include "liveops/crm/crm_campaign_static_data.h"
#include "services/notifications/notification_messages.h"

namespace brim::liveops {

// The goal and the prize of a Ziza Riri campaign, by the player's stars.
struct ZizaRiriCrmCampaignStaticData : CrmCampaignStaticData {
    int GetRequiredColorTiles(int userProgressValue) const;
    std::vector<net::RewardSku> GetZizaRiriCampaignRewards(int userProgressValue) const;

    int AdditionalValueForCoinsRewardAmount = 10;
    int RequiredTilesBeforeSeparator = 14;
    int RequiredTilesAfterSeparator = 10;
    int UserProgressSeparator = 120;
    std::vector<progress::BrimfieldReward> CampaignRewards;  // The coins value is a multiplier.
    std::vector<services::NotificationMessage> Messages;     // The reminders while the campaign runs.
    std::vector<net::RewardConditionDto> RewardsOverride;    // From the server; it goes before all of the above.

    void Fields(FieldList& fields);

private:
    const net::RewardConditionDto* FindOverride(int userProgressValue) const;
};

struct ZizaRiriRegularCrmCampaignStaticData : ZizaRiriCrmCampaignStaticData {};
struct ZizaRiriReskinCrmCampaignStaticData : ZizaRiriCrmCampaignStaticData {};

}  // namespace brim::liveops
