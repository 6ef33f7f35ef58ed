#pragma once

#include "engine/di/container.h"

namespace brim::frame {
class SceneContext;
}

// Each subfolder binds its own classes, in an installer of its own.
namespace brim::homestead {

// The settings, the service and the models over the saved record. Comes after voting and the campaigns' analytics.
void InstallHomesteadProject(Container& application);

// What the main game's scene and the Homestead scene both need.
void InstallHomesteadCommon(frame::SceneContext& scene);

// The cards and their models, for the Homestead scene.
void InstallHomesteadInventory(frame::SceneContext& scene);

// For the main game's scene, after the lobby: the widget, the banner, the launch popups and the token grants.
void InstallHomesteadEntries(frame::SceneContext& scene);
// For the Homestead scene: its root, the map loader and the trail.
void InstallHomesteadTrail(frame::SceneContext& scene);
// For every scene with game play: how a tile of the trail looks and what a tap on it leads to, by its status.
void InstallTrailTileStates(frame::SceneContext& scene);
// For the Homestead scene: the top panel, the places where rewards land, and the token and prize popups.
void InstallHomesteadHud(frame::SceneContext& scene);

// Where flying coins, packs and stars land in a scene without their counters. Part of the hud.
void InstallHomesteadWallet(frame::SceneContext& scene);

// Sending a mission's tile to the vote, and the screens that follow. Comes after the tile's own screen.
void InstallOwnTileVoting(frame::SceneContext& scene);

// For the main game's scene: the reminder of a ready score, and the ending of a quest.
void InstallVotingReminder(frame::SceneContext& scene);
// For the Homestead scene: the tiles' icons, the promised rewards, and the same ending.
void InstallVotingOnTrail(frame::SceneContext& scene);

}  // namespace brim::homestead
