#pragma once

#include <string>

#include "engine/core/core.h"

namespace brim::platform {

// A card that slides in above the whole game, as the phone's own banners do. It leaves when it is tapped,
// or after that many seconds; with 0 it waits for the tap. A new one replaces the last.
void ShowSystemNotice(const std::string& title, const std::string& text, float seconds = 6);

}  // namespace brim::platform
