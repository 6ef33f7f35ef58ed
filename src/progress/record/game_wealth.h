#pragma once

#include "engine/data/shape.h"

namespace brim::progress {

// The energy, which the game calls packs.
struct BlockEnergy {
    int Amount = 0;
    DateTime UpdateDate;  // When the next refill is due; unset while none is running.

    void Fields(FieldList& fields) {
        fields("Amount", Amount);
        fields("UpdateDate", UpdateDate);
    }
};

struct PaidCoins {
    double Amount = 0;
    double CoinsPerMin = 0;              // What one harvest period pays; time away is paid from it.
    DateTime LastAccumulationCoinsDate;  // When the next harvest is due.

    void Fields(FieldList& fields) {
        fields("Amount", Amount);
        fields("CoinsPerMin", CoinsPerMin);
        fields("LastAccumulationCoinsDate", LastAccumulationCoinsDate);
    }
};

// The balances and their timers, in local time.
struct GameWealth {
    progress::BlockEnergy BlockEnergy;
    progress::PaidCoins PaidCoins;

    bool IsFirstRun() const {
        return PaidCoins.LastAccumulationCoinsDate.IsUnset() && BlockEnergy.UpdateDate.IsUnset();
    }

    void Fields(FieldList& fields) {
        fields("BlockEnergy", BlockEnergy);
        fields("PaidCoins", PaidCoins);
    }
};

enum class BlockEnergyType { Package };

constexpr auto EnumEntries(BlockEnergyType) {
    return std::to_array<EnumEntry>({{BlockEnergyType::Package, "Package"}});
}

// What changed the energy, as analytics name it.
struct TriggeredByBlockEnergy {
    static constexpr char OfflineUpdateEnergyTrigger[] = "FreeEconomy/OfflineCollectedBlockPackages";
    static constexpr char AcquireTileAccessTrigger[] = "TileAccess";
    static constexpr char FreeTimerRewardEnergyTrigger[] = "FreeEconomy/PackagesByFreeTimerReward";
    static constexpr char RVEnergyTrigger[] = "RV_Completed";
    static constexpr char FirstLaunchEnergyTrigger[] = "Initialize First Launch Block Energy Amount";
};

}  // namespace brim::progress
