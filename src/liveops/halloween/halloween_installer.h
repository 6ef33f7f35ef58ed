#pragma once

#include "engine/di/container.h"

namespace brim::frame {
class SceneContext;
}

namespace brim::liveops {

void InstallHalloween(Container& application);
void InstallHalloweenScene(frame::SceneContext& scene);

}  // namespace brim::liveops
