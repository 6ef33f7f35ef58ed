#pragma once

#include "engine/core/event.h"
#include "engine/time/date_time.h"

namespace brim::progress {

// The harvest that the first, second and third star of one tile add.
struct TileHarvesting {
    std::vector<double> HarvestingPerStar;

    void Add(double value) { HarvestingPerStar.push_back(value); }
};

// What rewarded videos for coins are worth on one map.
struct CoinsRVSystem {
    int CoinsRVLimitPerDay = 0;
    std::int64_t CoinsRVAmount = 0;
};

// The economy's tables. They are built once at start-up and are the same for every player.
class IEconomicModel {
public:
    virtual ~IEconomicModel() = default;

    virtual const std::vector<TileHarvesting>& HarvestingValues() const = 0;

    // The price of all of a tile's decorations, by the order in which the player opens tiles.
    virtual const std::vector<int>& DecorationValues() const = 0;

    // The same for any index: beyond either end of the table, the price at that end.
    virtual int DecorationValueAt(int index) const = 0;

    // No stars harvest as much as one.
    virtual double GetHarvestingAmount(int stars) const = 0;
    virtual float GetAverageMapTileCost(int tileIndex, int mapTileCount) const = 0;
    virtual const std::vector<CoinsRVSystem>& RVMapSystems() const = 0;

    virtual void SetHarvestingValues(std::vector<TileHarvesting> values) = 0;
    virtual void SetDecorationValues(std::vector<int> values) = 0;
    virtual void SetRVMapSystems(std::vector<CoinsRVSystem> systems) = 0;
};

class IEconomicService {
public:
    virtual ~IEconomicService() = default;

    // Pays for the time away and starts the timers. Called once, when the player's record is loaded.
    virtual void InitLegacyEconomic() = 0;

    virtual std::shared_ptr<IEconomicModel> Model() const = 0;
    virtual CoinsRVSystem CurrentCoinsRVSystem() const = 0;
};

// The energy refill and the coin harvest while the game runs. It only says what is due: whoever steps it pays out,
// and sets the next harvest date.
class IOnlineEconomyModel {
public:
    virtual ~IOnlineEconomyModel() = default;

    virtual void Inizialize(DateTime harvestingDate, DateTime energyDate) = 0;

    // The energy date goes into the record too, and is saved; the harvest date does not.
    virtual void SetEnergyUpdateDate(DateTime date) = 0;
    virtual void SetHarvestingUpdateDate(DateTime date) = 0;

    virtual void SetHarvestingAmount(double amount) = 0;
    virtual double GetHarvestedCoinsAmountPerPeriod(bool withAd) const = 0;
    virtual double CalculateRewardCoinsPerPeriod() const = 0;
    virtual void CollectHarvestedCoins(bool withAd) = 0;

    virtual void UpdateHarvesting(float deltaTime) = 0;
    virtual void UpdateEnergy(float deltaTime) = 0;

    // The time left to the next refill, once a second; negative while none is running.
    Event<TimeSpan> EnergyTimerTick;

    // The harvest shows no countdown, so this one is never raised.
    Event<TimeSpan> HarvestingTimerTick;

    Event<int> RewardEnergy;
    Event<double> RewardCoins;
};

class IOfflineEconomyModel {
public:
    virtual ~IOfflineEconomyModel() = default;

    // Pays the refills and harvests that fell due while the game was away, and moves the record's dates on.
    virtual void CalculateAddedOfflineGameResources() = 0;
};

}  // namespace brim::progress
