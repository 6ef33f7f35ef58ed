/*
 * Holds the economy's tuning values, each with a default, and lists them by name so that a generic
 * visitor can reach them. GameManager reads the starting coins and the harvest period from here,
 * and GameModel derives the energy cap and refill size. Both hold the settings as const.
 */
#pragma once

#include "engine/data/shape.h"

namespace brim::progress {

// Settings of the running economy. Times are in hours.
// For the energy cap and the size of a refill ask IGameModel, which applies EnergyMultiplier.
struct GameResourcesConfig {
    int EnergyRewardPerDuration = 3;
    // In hours like the rest: 0.01 is 36 seconds.
    float EnergyTimerPeriod = 0.01f;
    int StartEnergy = 5;
    // Becomes the whole balance on a first run; it is not added to an earlier one.
    int StartCoinsForNewUsers = 500;
    int StartCoinsPerPeriod = 0;
    float HarvestingCoinsPeriod = 24;                    // The stars' harvest amount is earned over this long,
    // One minute, so a 24-hour harvest period spans 1440 of these steps.
    float HarvestingCoinsUpdateUIPeriod = 0.016666668f;  // and paid out this often.
    float OfflinePaidCoinsMultiplier = 0.8f;
    int MaxOfflineHoursGainCap = 4;
    // The cap before scaling: 12 with a multiplier of 2 gives 24.
    int MaxEnergyAmount = 12;
    int AddEnergyPerRV = 1;
    std::int64_t CollectCoinsRVMultiplier = 2;
    int EnergyRVLimitPerDay = 5;
    int HarvestingCoinsRVLimitPerDay = 5;
    int RVRespawnTimeHours = 24;
    int SharePrizeAmount = 50;
    int OfflineHarvestingHoursCap = 20;
    int EnergyMultiplier = 1;
    float CoinRateMultiplier = 1;

    // Passes each setting by reference under its name. A new setting must be listed here as well,
    // or code that walks the fields will not see it.
    void Fields(FieldList& fields) {
        fields("EnergyRewardPerDuration", EnergyRewardPerDuration);
        fields("EnergyTimerPeriod", EnergyTimerPeriod);
        fields("StartEnergy", StartEnergy);
        fields("StartCoinsForNewUsers", StartCoinsForNewUsers);
        fields("StartCoinsPerPeriod", StartCoinsPerPeriod);
        fields("HarvestingCoinsPeriod", HarvestingCoinsPeriod);
        fields("HarvestingCoinsUpdateUIPeriod", HarvestingCoinsUpdateUIPeriod);
        fields("OfflinePaidCoinsMultiplier", OfflinePaidCoinsMultiplier);
        fields("MaxOfflineHoursGainCap", MaxOfflineHoursGainCap);
        fields("MaxEnergyAmount", MaxEnergyAmount);
        fields("AddEnergyPerRV", AddEnergyPerRV);
        fields("CollectCoinsRVMultiplier", CollectCoinsRVMultiplier);
        fields("EnergyRVLimitPerDay", EnergyRVLimitPerDay);
        fields("HarvestingCoinsRVLimitPerDay", HarvestingCoinsRVLimitPerDay);
        fields("RVRespawnTimeHours", RVRespawnTimeHours);
        fields("SharePrizeAmount", SharePrizeAmount);
        fields("OfflineHarvestingHoursCap", OfflineHarvestingHoursCap);
        fields("EnergyMultiplier", EnergyMultiplier);
        fields("CoinRateMultiplier", CoinRateMultiplier);
    }
};

}  // namespace brim::progress
