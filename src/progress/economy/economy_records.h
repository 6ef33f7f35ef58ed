#pragma once

#include <vector>

namespace brim::progress {

// The economy's tables as plain records, for handing them to tools. The game itself works from IEconomicModel.

struct EconomicDecorationCostValue {
    std::vector<int> DecorationCosts;
};

struct EconomicHarvestingRequest {
    int MapIndex = 0;
    int TileIndex = 0;
};

struct EconomicHarvestingResult {
    std::vector<std::vector<int>> HarvestingValues;
};

struct EconomicHarvestingValue {
    std::vector<int> StarPrizes;
};

}  // namespace brim::progress
