#pragma once

#include <deque>

#include "progress/record/feature_data.h"

namespace brim::liveops {

// The saved progress of one Vodod Ezeru campaign. The lists have one entry a chase, once they are worked out.
struct VododEzeruV2FeatureProgressData : progress::IFeatureData {
    int CampaignId = 0;
    bool IntroWasShown = false;
    std::optional<std::deque<bool>> RewardsCollected;
    int ProgressValue = 0;
    std::optional<std::vector<int>> Goals;  // Each counted from the end of the chase before it.
    std::optional<std::vector<int>> CoinsRewards;
    std::optional<std::vector<int>> PacksRewards;

    void Fields(FieldList& fields) {
        fields("CampaignId", CampaignId);
        fields("IntroWasShown", IntroWasShown);
        fields("RewardsCollected", RewardsCollected);
        fields("ProgressValue", ProgressValue);
        fields("Goals", Goals);
        fields("CoinsRewards", CoinsRewards);
        fields("PacksRewards", PacksRewards);
    }
};

}  // namespace brim::liveops
