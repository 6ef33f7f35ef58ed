#pragma once

#include "engine/data/shape.h"

namespace brim::progress {

// Up to the tile Till, counted from 1 after the tutorial, the harvest grows by Value from one tile to the next.
struct HarvestingFactor {
    int From = 0;
    int Till = 0;
    int Value = 0;

    void Fields(FieldList& fields) {
        fields("From", From);
        fields("Till", Till);
        fields("Value", Value);
    }
};

// Settings from which the price, harvest and rewarded-video tables are built.
struct EconomicConfig {
    int FirstTileCost = 10;
    int ExpIncreaseFactor = 10;  // After this many tiles the price step grows
    int BaseIncreaseValue = 10;  // by this much.
    std::vector<int> TutorialDecoraionConsList{50, 100, 150, 200};
    double TutorialHarvestingPercentByDecorationCost = 0.5;
    int FirstHarvestingValue = 5;
    int FirstIncreasedRVMapsCount = 5;  // Up to this map index a video pays double, and there are half as many.
    int RvMaxCap = 16;
    int IncreaseHarvestingPerStar = 1;
    std::vector<HarvestingFactor> HarvestingFactors;

    void Fields(FieldList& fields) {
        fields("FirstTileCost", FirstTileCost);
        fields("ExpIncreaseFactor", ExpIncreaseFactor);
        fields("BaseIncreaseValue", BaseIncreaseValue);
        fields("TutorialDecoraionConsList", TutorialDecoraionConsList);
        fields("TutorialHarvestingPercentByDecorationCost", TutorialHarvestingPercentByDecorationCost);
        fields("FirstHarvestingValue", FirstHarvestingValue);
        fields("FirstIncreasedRVMapsCount", FirstIncreasedRVMapsCount);
        fields("RvMaxCap", RvMaxCap);
        fields("IncreaseHarvestingPerStar", IncreaseHarvestingPerStar);
        fields("HarvestingFactors", HarvestingFactors);
    }
};

}  // namespace brim::progress
