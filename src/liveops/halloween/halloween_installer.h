#pragma once

#include "engine/di/container.h"

namespace brim::frame {
class SceneContext;
}

namespace brim::liveops {

void InstallHalloween(Container& application);
// The banner on the overview, which the main scene places apart from the rest of the campaign's.
void InstallHalloweenBanner(frame::SceneContext& scene);
void InstallHalloweenScene(frame::SceneContext& scene);

}  // namespace brim::liveops
