#pragma once

#include "engine/scene/component.h"
#include "engine/space/geometry.h"

namespace brim::engine {

enum class PathStatus { Complete, Partial, Invalid };

// How far an object has got on its way somewhere. Whoever plans the path and moves the object keeps this up to date.
struct NavMeshAgent : Component {
    PathStatus Status = PathStatus::Complete;
    bool PathPending = false;
    bool HasPath = false;
    float RemainingDistance = 0;
    float StoppingDistance = 0;
    Vec3 Velocity;
};

}  // namespace brim::engine
