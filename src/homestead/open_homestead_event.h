#pragma once

#include "frame/controllers/controller_event.h"

namespace brim::homestead {

// Bubbles up to the main scene, which ends and makes way for the Homestead scene.
struct OpenHomesteadEvent : frame::ControllerEvent {};

}  // namespace brim::homestead
