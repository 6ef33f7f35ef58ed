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

// Stands in for the phone's share sheet: a short card that tells the player the picture is on its way.
void OpenShareSheet(const ShareRequest& request);

// Puts the sheet away, as the screen that opened it closes.
void CloseShareSheet();

}  // namespace brim::platform
