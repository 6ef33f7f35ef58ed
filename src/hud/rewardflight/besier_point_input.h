#pragma once

#include <memory>

#include "engine/core/math.h"

namespace brim::engine {
class SceneObject;
}
namespace brim::engine::ui {
class Canvas;
}

namespace brim::hud {

// One end of a reward flight, as a view hands it out.
struct BesierPointInput {
    Vec3 Point;  // In the world.
    Vec3 Tangent;
    std::shared_ptr<ui::Canvas> Canvas;  // None for a point outside the UI.
};

class IBesierPointable {
public:
    virtual ~IBesierPointable() = default;
    virtual BesierPointInput Point() const = 0;
};

// Where a scene object stands now.
BesierPointInput PointOf(const SceneObject& object);

}  // namespace brim::hud
