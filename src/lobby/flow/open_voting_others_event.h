#pragma once

#include <string>

#include "frame/controllers/controller_event.h"

namespace brim::lobby {

// Bubbles up to the running scene, which ends and makes way for voting on other players' tiles.
struct OpenVotingOthersEvent : frame::ControllerEvent {
    explicit OpenVotingOthersEvent(std::string triggeredBy) : TriggeredBy(std::move(triggeredBy)) {}

    std::string TriggeredBy;
};

}  // namespace brim::lobby
