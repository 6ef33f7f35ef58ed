#pragma once

#include "frame/controllers/controller_event.h"

namespace brim::homestead {

// Bubbles up to the mode's root, which leaves for the main game.
struct HomesteadCloseEvent : frame::ControllerEvent {};

// Bubbles from the top panel to the screen that runs it: the trail, or a tile screen.
struct HomesteadBackButtonClickedEvent : frame::ControllerEvent {};

}  // namespace brim::homestead
