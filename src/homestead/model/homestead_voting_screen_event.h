#pragma once

#include "frame/controllers/controller_event.h"

namespace brim::homestead {

// Bubbled by a voting screen to hide the token counter as it opens, and to show it again as it closes.
struct HomesteadVotingScreenEvent : frame::ControllerEvent {
    explicit HomesteadVotingScreenEvent(bool show) : Show(show) {}

    bool Show;
};

}  // namespace brim::homestead
