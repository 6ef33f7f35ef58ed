#pragma once

#include "engine/di/container.h"

namespace brim::frame {
class SceneContext;
}

namespace brim::services {

// The ad network, its settings and start-up service, the reward kinds, and the controllers that play an ad.
void InstallAds(Container& application);

// The energy chest, which takes a place among the scene's MapWidgetSlots, and the flows that pay energy videos.
void InstallLobbyAds(frame::SceneContext& scene);

}  // namespace brim::services
