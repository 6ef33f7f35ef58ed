/*
 * Offers one install step for the application container and another for a scene.
 */
#pragma once

#include "engine/di/container.h"

namespace brim::frame {
class SceneContext;
}

namespace brim::liveops {

void InstallVododEzeru(Container& application);
void InstallVododEzeruScene(frame::SceneContext& scene);

}  // namespace brim::liveops
