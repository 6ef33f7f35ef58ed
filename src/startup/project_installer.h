#pragma once

#include <optional>
#include <string>

#include "engine/di/container.h"

namespace brim::startup {

// The composition root: fills the application's container. Services start in the order in which they are bound here.
// Without a server's address the game plays offline. Throws IOException for settings that are missing or malformed.
void InstallProjectContext(Container& application, std::optional<std::string> serverUrl);

}  // namespace brim::startup
