#pragma once

#include "frame/controllers/controller_event.h"

namespace brim::lobby {

// Bubbles up to the main scene, which ends and makes way for the Homestead scene.
struct OpenHomesteadEvent : frame::ControllerEvent {};

}  // namespace brim::lobby
