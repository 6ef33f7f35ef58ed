#pragma once

namespace brim::frame {
class SceneContext;
}

namespace brim::hud {

// The popup that the loader scene shows when the store has a newer version.
void InstallUpdatePopup(frame::SceneContext& scene);

// The panels' controllers and the popups of the main game scene. Comes after lobby::InstallPanels.
void InstallLobbyPopups(frame::SceneContext& scene);

}  // namespace brim::hud
