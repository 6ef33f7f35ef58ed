/*
 * Forces the counters and amounts of a player record into range in place, reaching each tile
 * through its shared pointer so that the record's own tiles change.
 */
#include <algorithm>
#include <cmath>

#include "progress/record/player_progress_data.h"

namespace brim::progress {
namespace {

// Far beyond any play, and far enough from the limits of their types that no sum overflows.
constexpr int kLargestCount = 1'000'000;
constexpr double kLargestAmount = 1e15;

void Bound(int& count, int largest = kLargestCount) {
    count = std::clamp(count, 0, largest);
}

void Bound(double& amount) {
    // std::clamp would return a NaN unchanged, as every comparison with it is false, so it becomes
    // 0 here. An infinity needs no such case.
    amount = std::isnan(amount) ? 0 : std::clamp(amount, 0.0, kLargestAmount);
}

}  // namespace

void PlayerProgressData::Repair() {
    Bound(StarsCollected);
    Bound(TutorialStep);
    Bound(LastCompletedTilesForAD);
    Bound(CachedId);
    Bound(GameWealth.BlockEnergy.Amount);
    Bound(GameWealth.PaidCoins.Amount);
    Bound(GameWealth.PaidCoins.CoinsPerMin);
    for (auto& videos : RewardVideoDates) {
        Bound(videos.CoinsRVCounter);
        Bound(videos.EnergyRVCounter);
    }
    for (const auto& tile : TilesPersistency.TileEnumerable()) {
        Bound(tile->CompletedHight);
        // A stored 7 becomes 3, which IsTileCompleted then reads as a completed tile.
        Bound(tile->EarnedStars, TileState::MaxStarPerTile);
        Bound(tile->SumDecorationsCost);
        Bound(tile->CoinsSpent);
    }
}

}  // namespace brim::progress
