#pragma once

#include "engine/di/container.h"
#include "frame/controllers/scene_context.h"

namespace brim::liveops {

void InstallStyleMyTile(Container& application);

// Into the main scene, after the lobby.
void InstallStyleMyTileScene(frame::SceneContext& scene);

}  // namespace brim::liveops
