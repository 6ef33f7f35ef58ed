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

// The scene in which the player votes on other players' tiles.
void InstallVotingOtherGame(frame::SceneContext& scene);

}  // namespace brim::voting
