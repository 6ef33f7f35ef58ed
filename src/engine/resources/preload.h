#pragma once

#include <string>
#include <vector>

namespace brim::engine::resources {

// Decodes these pictures side by side, so that LoadSprite finds them ready. Returns when all are done.
// A picture that is missing or broken is left for LoadSprite to report.
void Preload(std::vector<std::string> paths);

}  // namespace brim::engine::resources
