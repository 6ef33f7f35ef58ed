#pragma once

#include "engine/di/container.h"

namespace brim::hud {

// The flights' settings and controllers. The reward models and each scene's counters are bound by their owners.
void InstallRewardFlights(Container& application);

}  // namespace brim::hud
