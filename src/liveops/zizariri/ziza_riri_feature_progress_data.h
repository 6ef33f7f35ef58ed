#pragma once

#include "liveops/crm/crm_campaign_feature_data.h"

namespace brim::liveops {

// The saved progress of one Ziza Riri campaign. Each variant keeps a record of its own class.
struct ZizaRiriFeatureProgressData : CrmCampaignFeatureData {
    int NeedTilesForReward = 0;
    int ColoredTiles = 0;
    double CoinsGrandPrize = 0;
    bool RewardCollected = false;
    bool IntroWasShown = false;

    void Fields(FieldList& fields) {
        CrmCampaignFeatureData::Fields(fields);
        fields("NeedTilesForReward", NeedTilesForReward);
        fields("ColoredTiles", ColoredTiles);
        fields("CoinsGrandPrize", CoinsGrandPrize);
        fields("RewardCollected", RewardCollected);
        fields("IntroWasShown", IntroWasShown);
    }
};

struct ZizaRiriRegularFeatureProgressData : ZizaRiriFeatureProgressData {};
struct ZizaRiriReskinFeatureProgressData : ZizaRiriFeatureProgressData {};

}  // namespace brim::liveops
