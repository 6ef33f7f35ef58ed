#pragma once

#include "engine/di/container.h"

namespace brim::frame {
class SceneContext;
}

namespace brim::services {

// The settings, the ad network, its start-up service, and the two controllers that play an ad in any scene.
void InstallAds(Container& application);

// The reward kinds of the main game scene, and the energy chest.
void InstallLobbyAds(frame::SceneContext& scene);

}  // namespace brim::services
