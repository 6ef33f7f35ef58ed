#pragma once

#include "engine/core/object.h"
#include "homestead/model/homestead_inventory_data.h"

namespace brim::homestead {

// Why tokens are granted. Analytics get the name.
enum class HomesteadCurrencyTrigger { RVComplete, FirstStar, SecondStar, ThirdStar, MapCompletion, CurrencyIntro = 6 };

constexpr auto EnumEntries(HomesteadCurrencyTrigger) {
    using enum HomesteadCurrencyTrigger;
    return std::to_array<EnumEntry>({{RVComplete, "RVComplete"},
                                     {FirstStar, "FirstStar"},
                                     {SecondStar, "SecondStar"},
                                     {ThirdStar, "ThirdStar"},
                                     {MapCompletion, "MapCompletion"},
                                     {CurrencyIntro, "CurrencyIntro"}});
}

enum class HomesteadSegmentationType { DEFAULT, A1, A2, C1, C2 };

constexpr auto EnumEntries(HomesteadSegmentationType) {
    using enum HomesteadSegmentationType;
    return std::to_array<EnumEntry>({{DEFAULT, "DEFAULT"}, {A1, "A1"}, {A2, "A2"}, {C1, "C1"}, {C2, "C2"}});
}

namespace HomesteadSegmentation {
constexpr HomesteadSegmentationType GetActualSegment() {
    return HomesteadSegmentationType::DEFAULT;
}
}  // namespace HomesteadSegmentation

struct HomesteadRVTokensSettings {
    int TokensRewardValue = 100;
    int MaxRvPerDay = 5;

    void Fields(FieldList& fields);
};

struct HomesteadRareCostData {
    int MissionId = 0;
    double RareCost = 0;
    double RareNeeded = 0;

    void Fields(FieldList& fields);
};

struct HomesteadQuestBlockPrices {
    std::vector<HomesteadRareCostData> RareBlockCostList;

    void Fields(FieldList& fields);
};

// A row of a roll table. The thresholds rise to 100, and a roll takes the first that it does not exceed.
struct HomesteadRewardProbability {
    float Probability = 0;
    int PurpleCoinsReward = 0;

    void Fields(FieldList& fields);
};

struct HomesteadInventoryItemEconomyPrice {
    tiles::BlockSizeType BlockSize = tiles::BlockSizeType::OneByOne;
    HomesteadInventoryItemPrice Price;

    void Fields(FieldList& fields);
};

// What tokens are earned for, and what they buy.
struct HomesteadEconomicConfig {
    HomesteadRVTokensSettings RVSettings;
    std::vector<HomesteadQuestBlockPrices> Prices;  // Every quest reads the first.
    int CurrencyIntroPrize = 1000;
    int FirstStarReward = 60;
    std::vector<HomesteadRewardProbability> mapCompletionRewardProbabilities;
    std::vector<HomesteadRewardProbability> twoRewardProbabilities;
    std::vector<HomesteadRewardProbability> threeRewardProbabilities;
    std::vector<HomesteadInventoryItemEconomyPrice> inventoryItemEconomyPrices;

    void Fields(FieldList& fields);
};

struct HomesteadEconomicGroup {
    HomesteadSegmentationType SegmentByUDID = HomesteadSegmentationType::DEFAULT;
    HomesteadEconomicConfig Config;

    void Fields(FieldList& fields);
};

// One economy for each segment of players, from "settings/homestead_economy".
struct HomesteadEconomicGroupsConfig {
    std::vector<HomesteadEconomicGroup> Configs;

    void Fields(FieldList& fields);
};

// The economy of the player's segment.
class IHomesteadEconomicModel {
public:
    virtual ~IHomesteadEconomicModel() = default;

    // The second and third star and a completed map are rolled anew at each call.
    virtual int GetRewardBy(HomesteadCurrencyTrigger trigger) const = 0;
    virtual HomesteadRareCostData GetHomesteadRareBlockCostByMissionId(int questId, int missionId) const = 0;

    // 0 for a size and class without a price.
    virtual std::int64_t GetHomesteadBlockCostByType(tiles::BlockSizeType blockSize,
                                                     HomesteadInventoryItemPriceType type) const = 0;
    virtual std::vector<HomesteadInventoryItemEconomyPrice> GetCommonInventoryItemPrices() const = 0;
    virtual const HomesteadEconomicConfig& EconomicConfig() const = 0;
};

class HomesteadEconomicModel : public Object, public IHomesteadEconomicModel {
public:
    explicit HomesteadEconomicModel(std::shared_ptr<const HomesteadEconomicGroupsConfig> groups);

    int GetRewardBy(HomesteadCurrencyTrigger trigger) const override;
    HomesteadRareCostData GetHomesteadRareBlockCostByMissionId(int questId, int missionId) const override;
    std::int64_t GetHomesteadBlockCostByType(tiles::BlockSizeType blockSize,
                                             HomesteadInventoryItemPriceType type) const override;
    std::vector<HomesteadInventoryItemEconomyPrice> GetCommonInventoryItemPrices() const override {
        return _config.inventoryItemEconomyPrices;
    }
    const HomesteadEconomicConfig& EconomicConfig() const override { return _config; }

private:
    HomesteadEconomicConfig _config;
};

}  // namespace brim::homestead
