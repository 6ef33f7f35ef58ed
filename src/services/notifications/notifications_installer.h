#pragma once

#include "engine/di/container.h"

namespace brim::services {

// Binds a game service, and the game's own three sources of reminders behind any that were bound before.
void InstallNotifications(Container& container);

}  // namespace brim::services
