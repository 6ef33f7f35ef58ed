#pragma once

#include "engine/core/core.h"

namespace brim::engine {
class Container;
}

namespace brim::frame {

class SceneContext;

// The log settings, the crash reporter, the application's events and the routine hosts.
void InstallFrame(Container& application);

// For the scene in which the root controller starts.
void InstallAppObserver(SceneContext& scene);

}  // namespace brim::frame
