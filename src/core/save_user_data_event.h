#pragma once

#include "frame/controllers/controller_event.h"

namespace brim::core {

// Bubbles up to the root, which saves the player's progress on the device and on the server.
struct SaveUserDataEvent : frame::ControllerEvent {};

}  // namespace brim::core
