#pragma once

#include "engine/di/container.h"
#include "frame/controllers/scene_context.h"

namespace brim::liveops {

void InstallStyleMyTile(Container& application);

// The popup that explains the way to the next map, into the main scene between hud::InstallLobbyPopups and
// hud::InstallLobbyCrmAndGiftPopups, so that it keeps its place among the popups.
void InstallExplanationPopup(frame::SceneContext& scene);

// Into the main scene, after the lobby.
void InstallStyleMyTileScene(frame::SceneContext& scene);

}  // namespace brim::liveops
