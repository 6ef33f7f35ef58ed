#pragma once

#include <map>

#include "engine/core/per_run.h"

namespace brim::hud {

// What has been credited but has not yet landed on its counter, by reward type. A reward is credited before it
// flies, so a counter shows the balance less what is still on its way: it then counts up as the copies land,
// whatever else is credited meanwhile, and no refresh of the balance shows a flying reward early.
class RewardsInFlight {
public:
    // The part of one reward that its counter does not show yet. Dropping it gives the rest back to the counter.
    class Hold {
    public:
        Hold(int rewardId, double amount);
        Hold(const Hold&) = delete;
        Hold& operator=(const Hold&) = delete;
        ~Hold() { Set(0); }

        // What is still to land; a step rounded up may take it below 0 before the end.
        void Set(double notLanded);

    private:
        int _rewardId;
        double _held = 0;
    };

    static RewardsInFlight& Current() { return engine::PerRun<RewardsInFlight>(); }

    // What a counter of the type shows for that balance.
    double Shown(int rewardId, double balance) const;

    template <class TEnum>
    double Shown(TEnum type, double balance) const {
        return Shown(static_cast<int>(type), balance);
    }

private:
    std::map<int, double> _held;
};

}  // namespace brim::hud
