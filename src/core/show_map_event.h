#pragma once

#include <string>

#include "frame/controllers/controller_event.h"

namespace brim::core {

// Bubbles up to the lobby or the tile screen, whichever is running.
struct ShowMapEvent : frame::ControllerEvent {
    explicit ShowMapEvent(std::string mapId, std::string triggeredBy = {})
        : MapId(std::move(mapId)), TriggeredBy(std::move(triggeredBy)) {}

    std::string MapId;
    std::string TriggeredBy;
};

}  // namespace brim::core
