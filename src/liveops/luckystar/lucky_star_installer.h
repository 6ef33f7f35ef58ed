/*
 * Declares the application half and the scene half of the Lucky Star set-up.
 */
#pragma once

#include "engine/di/container.h"

namespace brim::frame {
class SceneContext;
}

namespace brim::liveops {

void InstallLuckyStar(Container& application);
void InstallLuckyStarScene(frame::SceneContext& scene);

}  // namespace brim::liveops
