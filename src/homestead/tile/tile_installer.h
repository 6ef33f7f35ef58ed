#pragma once

namespace brim::frame {
class SceneContext;
}

namespace brim::homestead {

// The screens of a mission's tile, with the block selector and the inventory's views, and the mission's popups.
// Comes after the cards' models and the tutorial's overlays.
void InstallHomesteadTile(frame::SceneContext& scene);

}  // namespace brim::homestead
