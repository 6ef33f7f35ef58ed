#pragma once

#include "engine/di/container.h"

// Each subfolder binds its own classes, in an installer of its own.
namespace brim::voting {

// The settings and the services. Comes after the analytics.
void InstallVotingProject(Container& application);

}  // namespace brim::voting
