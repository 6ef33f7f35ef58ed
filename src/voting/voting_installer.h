#pragma once

#include "engine/di/container.h"

namespace brim::frame {
class SceneContext;
}

// Each subfolder binds its own classes, in an installer of its own.
namespace brim::voting {

// The settings and the services. Comes after the analytics.
void InstallVotingProject(Container& application);
void InstallVotingOtherProject(Container& application);

// For each scene that talks to the voting server.
void InstallNoConnectionPopup(frame::SceneContext& scene);

// The lobby's stands on the bottom panel, and so comes after it.
void InstallLobbyVotingWidget(frame::SceneContext& scene);
void InstallTrailVotingWidget(frame::SceneContext& scene);

// Sending a mission's tile to the vote, and the screens that follow. Comes after the tile's own screen.
void InstallOwnTileVoting(frame::SceneContext& scene);

// The scene in which the player votes on other players' tiles.
void InstallVotingOtherGame(frame::SceneContext& scene);

// For the main game's scene: the reminder of a ready score, and the ending of a quest.
void InstallVotingReminder(frame::SceneContext& scene);
// For the Homestead scene: the tiles' icons, the promised rewards, and the same ending.
void InstallVotingOnTrail(frame::SceneContext& scene);

}  // namespace brim::voting
