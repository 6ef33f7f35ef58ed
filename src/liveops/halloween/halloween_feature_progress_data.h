#pragma once

#include "progress/record/feature_data.h"

namespace brim::liveops {

// The pumpkins collected.
struct CrmDecorationCurrencyData {
    double Amount = 0;

    void Fields(FieldList& fields) { fields("Amount", Amount); }
};

// The saved progress of one Halloween run.
struct HalloweenFeatureProgressData : progress::IFeatureData {
    int CampaignId = 0;
    bool IntroWasShown = false;
    bool RewardCollected = false;  // The result has been handled, won or lost.
    int Goal = 0;
    int CoinsPrize = 0;
    int PacksPrize = 0;
    std::shared_ptr<CrmDecorationCurrencyData> Currency;

    void Fields(FieldList& fields) {
        fields("CampaignId", CampaignId);
        fields("IntroWasShown", IntroWasShown);
        fields("RewardCollected", RewardCollected);
        fields("Goal", Goal);
        fields("CoinsPrize", CoinsPrize);
        fields("PacksPrize", PacksPrize);
        fields("Currency", Currency);
    }
};

}  // namespace brim::liveops
