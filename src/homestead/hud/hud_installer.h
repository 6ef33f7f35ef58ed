#pragma once

namespace brim::frame {
class SceneContext;
}

namespace brim::homestead {

// For the main game's scene: the widget, the banner, the launch popups and the token grants. Comes after the lobby.
void InstallHomesteadEntries(frame::SceneContext& scene);
// For the Homestead scene: the top panel, the places where rewards land, and the token and prize popups.
void InstallHomesteadHud(frame::SceneContext& scene);

}  // namespace brim::homestead
