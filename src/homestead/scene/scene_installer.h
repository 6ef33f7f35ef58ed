#pragma once

namespace brim::frame {
class SceneContext;
}

namespace brim::homestead {

// The mode's root, its map loader and the trail.
void InstallHomesteadTrail(frame::SceneContext& scene);

}  // namespace brim::homestead
