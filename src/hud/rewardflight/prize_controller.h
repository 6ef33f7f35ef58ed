#pragma once

#include "frame/controllers/controller.h"
#include "hud/popups/popup_contract.h"
#include "hud/rewardflight/reward_controllers.h"

namespace brim::hud {

// Base of the flows that credit a prize, show it in a popup, and then fly it to its counters.
class PrizeController : public frame::ControllerWithUnitResult {
protected:
    using Prize = std::vector<std::pair<progress::BrimfieldRewardTypes, std::int64_t>>;

    explicit PrizeController(std::shared_ptr<const hud::AtoBHelper> flights) : _flights(std::move(flights)) {}

    // Whatever becomes of the popup, the prize is paid when this returns.
    void Credit(const Prize& prize) {
        for (const auto& [type, amount] : prize) {
            if (amount > 0) {
                _waiting.emplace_back(
                    type, CreateAndAddController<hud::MainAtoBRewardController>(_flights->GetInitData(amount, type)));
            }
        }
    }

    // Launches every flight at once; the task ends when the last has landed.
    Task<> FlyFrom(Vec3 start) {
        return Fly([start](progress::BrimfieldRewardTypes) { return start; });
    }

    // The same, each kind from a place of its own.
    Task<> Fly(const std::function<Vec3(progress::BrimfieldRewardTypes)>& startOf) {
        std::vector<AnyTask> flights;
        for (const auto& [type, flight] : std::exchange(_waiting, {})) {
            DispatchDivingEvent(hud::LaunchAtoBRewardEvent(hud::AtoBHelper::GetLaunchData(startOf(type), type)));
            flights.push_back(flight);
        }
        return WhenAll(std::move(flights));
    }

private:
    const std::shared_ptr<const hud::AtoBHelper> _flights;
    std::vector<std::pair<progress::BrimfieldRewardTypes, AnyTask>> _waiting;
};

}  // namespace brim::hud
