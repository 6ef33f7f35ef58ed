#pragma once

#include <optional>
#include <string>

#include "engine/di/container.h"

namespace brim::startup {

// Sets the whole game up in the current runtime, which takes it from there. Gives the application's container.
// Without a server's address the game plays offline.
Container& LaunchGame(std::optional<std::string> serverUrl);

}  // namespace brim::startup
