#pragma once

#include "liveops/crm/crm_campaign_feature_data.h"

namespace brim::liveops {

// The saved progress of one Lucky Star campaign: the stars earned towards its goal.
struct LuckyStarFeatureProgressData : CrmCampaignFeatureData {
    bool IntroWasShown = false;
    bool RewardCollected = false;
    int ProgressValue = 0;
    int Goal = 0;
    int CoinsGrandPrize = 0;

    void Fields(FieldList& fields) {
        CrmCampaignFeatureData::Fields(fields);
        fields("IntroWasShown", IntroWasShown);
        fields("RewardCollected", RewardCollected);
        fields("ProgressValue", ProgressValue);
        fields("Goal", Goal);
        fields("CoinsGrandPrize", CoinsGrandPrize);
    }
};

}  // namespace brim::liveops
