/*
 * Declares the campaign's two installation steps, for application and for scene.
 */
#pragma once

#include "engine/di/container.h"

namespace brim::frame {
class SceneContext;
}

namespace brim::liveops {

void InstallZizaRiri(Container& application);
void InstallZizaRiriScene(frame::SceneContext& scene);

}  // namespace brim::liveops
