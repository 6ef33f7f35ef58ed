#pragma once

namespace brim::frame {
class SceneContext;
}

namespace brim::hud {

// The popups of the main game scene, with their controllers.
void InstallLobbyPopups(frame::SceneContext& scene);

}  // namespace brim::hud
