/*
 * Decides when energy and coins fall due, both while the game runs and for the time it was away.
 * OfflineEconomyModel pays what was missed and moves the dates in the player's record on;
 * OnlineEconomyModel is then given those dates and raises events as they pass. The catch-up
 * therefore has to run before the online model is initialized.
 */
#pragma once

#include "progress/economy/economy.h"
#include "progress/economy/game_resources_config.h"
#include "progress/models/game_model.h"
#include "progress/models/resource_models.h"

namespace brim::progress {

// Keeps its own copy of the two next dates and compares them with the clock at every step.
class OnlineEconomyModel : public Object, public IOnlineEconomyModel {
public:
    // In seconds, the unit of the deltaTime that is added up against it.
    static constexpr float TIMER_TICK_STEP = 1;

    OnlineEconomyModel(std::shared_ptr<const GameResourcesConfig> gameResourcesConfig,
                       std::shared_ptr<IPacksModel> packsModel, std::shared_ptr<IGameModel> gameModel);

    // Sets the dates in memory only, whereas SetEnergyUpdateDate also writes to the record and
    // saves it.
    void Inizialize(DateTime harvestingDate, DateTime energyDate) override;
    void SetEnergyUpdateDate(DateTime date) override;
    // Whoever pays out the coins must call this with a later date, or UpdateHarvesting raises the
    // reward again at its next step.
    void SetHarvestingUpdateDate(DateTime date) override { _harvestingNextPayOutDate = date; }

    void SetHarvestingAmount(double amount) override { _harvestingAmount = amount; }
    double GetHarvestedCoinsAmountPerPeriod(bool withAd) const override;
    double CalculateRewardCoinsPerPeriod() const override;
    // Only raises the event: it adds no coins itself and leaves the next date as it was.
    void CollectHarvestedCoins(bool withAd) override { RewardCoins(GetHarvestedCoinsAmountPerPeriod(withAd)); }

    void UpdateHarvesting(float deltaTime) override;
    void UpdateEnergy(float deltaTime) override;

private:
    void CountDownToRefill(float deltaTime);
    void FillToCap();

    std::shared_ptr<const GameResourcesConfig> _gameResourcesConfig;
    std::shared_ptr<IPacksModel> _packsModel;
    std::shared_ptr<IGameModel> _gameModel;
    DateTime _harvestingNextPayOutDate;
    // While this is unset no refill is paid.
    DateTime _energyNextPayOutDate;
    // Seconds since the last tick. A tick takes off one step and keeps the rest, so 1.25 leaves
    // 0.25 and the countdown does not drift.
    float _oneSecEnergyTimerCurrent = 0;
    double _harvestingAmount = 0;
};

// Pays for whole periods only, and up to a limit; the period that was running goes on where it stood.
class OfflineEconomyModel : public Object, public IOfflineEconomyModel {
public:
    OfflineEconomyModel(std::shared_ptr<const GameResourcesConfig> gameResourcesConfig,
                        std::shared_ptr<IGameModel> gameModel, std::shared_ptr<ICoinsModel> coinsModel,
                        std::shared_ptr<IPacksModel> packsModel);

    void CalculateAddedOfflineGameResources() override;

private:
    void CatchUpEnergy();
    void CatchUpCoins();
    // Changes the caller's date in place and saves the record. With a period of one hour, a date
    // of 10:00 and a clock at 12:30, it returns 3 and leaves 13:00.
    int AdvanceDueDate(DateTime& due, float periodHours, int mostPeriods);

    std::shared_ptr<const GameResourcesConfig> _gameResourcesConfig;
    std::shared_ptr<IGameModel> _gameModel;
    std::shared_ptr<ICoinsModel> _coinsModel;
    std::shared_ptr<IPacksModel> _packsModel;
};

}  // namespace brim::progress
