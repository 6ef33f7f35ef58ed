#pragma once

#include "engine/core/math.h"

namespace brim::hud {

// A counter that a flight can land on. Bind it in its scene under this interface too.
class IAtoBRewardView {
public:
    virtual ~IAtoBRewardView() = default;

    virtual int RewardId() const = 0;
    virtual bool IsActiveReward() const = 0;
    virtual Vec3 APoint() const = 0;
    virtual void SetResourceAmount(double amount) = 0;
};

}  // namespace brim::hud
