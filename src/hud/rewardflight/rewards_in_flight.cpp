/*
 * Keeps one sum per reward type, to which each Hold adds only its own change: going from 12 to 9
 * adds -3 and leaves other holds' shares alone.
 */
#include "hud/rewardflight/rewards_in_flight.h"

namespace brim::hud {

RewardsInFlight::Hold::Hold(int rewardId, double amount) : _rewardId(rewardId) {
    Set(amount);
}

void RewardsInFlight::Hold::Set(double notLanded) {
    auto& held = Current()._held;
    held[_rewardId] += notLanded - std::exchange(_held, notLanded);
    if (held[_rewardId] == 0) {
        held.erase(_rewardId);
    }
}

double RewardsInFlight::Shown(int rewardId, double balance) const {
    const auto found = _held.find(rewardId);
    return found == _held.end() ? balance : balance - found->second;
}

}  // namespace brim::hud
