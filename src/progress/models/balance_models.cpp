/*
 * Changes the balances in the player's record, saves them and tells listeners. The Add methods and
 * rewards work out a new total and pass it to the matching Update method, the one place that
 * writes it.
 */
#include "progress/models/balance_models.h"

#include "engine/text/number_format.h"

namespace brim::progress {

namespace {

// Gifts come from the server: an absurd one must not wrap a balance round.
int SaturatedSum(double a, double b) {
    // The addition is done in double, where two ints cannot overflow.
    return TruncateToInt(a + b);
}

}  // namespace

void CoinsModel::UpdateCoins(double amount, bool notify) {
    Record().GameWealth.PaidCoins.Amount = amount;
    Save();
    if (notify) {
        CoinsChanged();
    }
}

void PacksModel::UpdatePacks(int amount, bool notify) {
    Record().GameWealth.BlockEnergy.Amount = amount;
    Save();
    if (notify) {
        PacksChanged();
    }
}

void PacksModel::AddPacks(int amount, bool notify) {
    UpdatePacks(SaturatedSum(PacksCollected(), amount), notify);
}

void PacksModel::ApplyReward(double rewardAmount) {
    AddPacks(TruncateToInt(rewardAmount), false);
}

void StarsModel::UpdateStars(int amount, bool notifyUi) {
    const int before = std::exchange(Record().StarsCollected, amount);
    if (amount != before) {
        // Carries the difference and does not depend on `notifyUi`: going from 3 to 5 sends 2, an
        // unchanged amount sends nothing.
        StarsModelChanged(amount - before);
    }
    if (notifyUi) {
        StarsChanged();
    }
    // Comes after the events, so what a listener changed in the record is covered too.
    Save();
}

void StarsModel::AddStars(int amount, bool notify) {
    UpdateStars(SaturatedSum(StarsCollected(), amount), notify);
}

void StarsModel::ApplyReward(double rewardAmount) {
    AddStars(TruncateToInt(rewardAmount), false);
}

}  // namespace brim::progress
