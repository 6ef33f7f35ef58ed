#pragma once

#include "engine/di/container.h"

namespace brim::services {

// The ad network, its settings and start-up service, the reward kinds, and the limits on paid videos. The
// controllers that play an ad are the hud's.
void InstallAds(Container& application);

}  // namespace brim::services
