#pragma once

#include <optional>

#include "core/reward_model.h"
#include "frame/controllers/controller_event.h"
#include "hud/rewardflight/atob_configuration.h"
#include "progress/models/brimfield_reward.h"

namespace brim::hud {

// The start signal for a reward that is already waiting.
struct AtoBLaunchData {
    Vec3 InputPointA;
    int Id;
};

// Sent diving, to the MainAtoBRewardController that holds a reward of that type.
struct LaunchAtoBRewardEvent : frame::ControllerEvent {
    explicit LaunchAtoBRewardEvent(hud::AtoBLaunchData data) : AtoBLaunchData(data) {}
    explicit LaunchAtoBRewardEvent(core::AtoBRewardData data) : AtoBRewardData(std::move(data)) {}

    std::optional<hud::AtoBLaunchData> AtoBLaunchData;
    std::optional<core::AtoBRewardData> AtoBRewardData;
};

// Builds the records of a reward's flight.
class AtoBHelper {
public:
    explicit AtoBHelper(std::shared_ptr<const AtoBConfiguration> configuration)
        : _configuration(std::move(configuration)) {}

    // Empty for the types that bring a body of their own.
    ObjectTemplate GetMovingObjectByReward(progress::BrimfieldRewardTypes rewardType) const;

    core::AtoBRewardData GetInitData(std::int64_t rewardValue, progress::BrimfieldRewardTypes type,
                                     MotionsPresetEnum motionType = MotionsPresetEnum::TwirlWorld2World) const;
    static AtoBLaunchData GetLaunchData(Vec3 startPosition, progress::BrimfieldRewardTypes type) {
        return {startPosition, static_cast<int>(type)};
    }

private:
    const std::shared_ptr<const AtoBConfiguration> _configuration;
};

}  // namespace brim::hud
