#pragma once

#include "engine/di/container.h"

namespace brim::frame {
class SceneContext;
}

// Each subfolder binds its own classes, in an installer of its own.
namespace brim::voting {

// The settings and the services. Comes after the analytics.
void InstallVotingProject(Container& application);

// For the main game's scene: the reminder of a ready score, and the ending of a quest.
void InstallVotingReminder(frame::SceneContext& scene);
// For the Homestead scene: the tiles' icons, the promised rewards, and the same ending.
void InstallVotingOnTrail(frame::SceneContext& scene);

}  // namespace brim::voting
