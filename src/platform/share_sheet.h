#pragma once

#include <filesystem>
#include <string>

#include "engine/core/core.h"

namespace brim::platform {

inline constexpr auto kProductName = "Brim Field";

struct ShareRequest {
    std::string Subject;
    std::string Title;
    std::string Text;
    std::filesystem::path Picture;
};

// Stands in for the phone's share sheet: it tells the player where the picture has been written.
void OpenShareSheet(const ShareRequest& request);

}  // namespace brim::platform
