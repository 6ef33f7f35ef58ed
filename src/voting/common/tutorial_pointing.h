#pragma once

#include "engine/scene/scene_object.h"
#include "frame/controllers/controller.h"

namespace brim::voting {

// Dims all but the object and points at a spot on it, for as long as the step runs.
void PointAt(frame::ControllerBase& step, ui::Node& object, ui::Node& spot);

}  // namespace brim::voting
