#pragma once

#include "hud/rewardflight/besier_point_input.h"

namespace brim::hud {

// The coin counter of the top panel.
class ICoinsView : public virtual hud::IBesierPointable {
public:
    virtual void SetCoinAmount(double amount) = 0;
    virtual void SetCoinPerMin(double amount) = 0;
};

}  // namespace brim::hud
