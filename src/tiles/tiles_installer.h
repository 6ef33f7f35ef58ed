#pragma once

#include "engine/core/core.h"

namespace brim::engine {
class Container;
}
namespace brim::frame {
class SceneContext;
}

namespace brim::tiles {

// The application's: the map list and the block catalogue, as they ship; then the tile model and its settings.
void InstallLevelData(Container& application);
void InstallTileModels(Container& application);

// What every scene with a tile in it has, each on its own: the sky, the pictures of the map's tiles,
// the block selector, and the completion effect.
void InstallBackground(frame::SceneContext& scene);
void InstallTileImages(frame::SceneContext& scene);
void InstallBlockSelector(frame::SceneContext& scene);
void InstallWellDoneEffect(frame::SceneContext& scene);

// The main scene's tile screen, with all four of the above.
void InstallTileScreen(frame::SceneContext& scene);

}  // namespace brim::tiles
