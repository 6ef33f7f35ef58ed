#pragma once

#include "engine/di/container.h"

namespace brim::services {

// The ad network, its settings and start-up service, the reward kinds, and the controllers that play an ad.
void InstallAds(Container& application);

}  // namespace brim::services
