#pragma once

#include "engine/di/container.h"

namespace brim::frame {
class SceneContext;
}

namespace brim::hud {

// Collecting a bonus on the server, once for good. After the progress services and the reward models.
void InstallBonusClaims(Container& application);

// The controllers that play an ad, covering the game and pausing its music. After services::InstallAds.
void InstallAdScreens(Container& application);

// The popup that the loader scene shows when the store has a newer version.
void InstallUpdatePopup(frame::SceneContext& scene);

// The panels' controllers and the popups of the main game scene. Comes after hud::InstallPanels. The popups of the
// features that stack between these and the next come in between.
void InstallLobbyPopups(frame::SceneContext& scene);

// The campaigns' message popup and the gifts' popups of the main game scene, above those of InstallLobbyPopups.
void InstallLobbyCrmAndGiftPopups(frame::SceneContext& scene);

}  // namespace brim::hud
