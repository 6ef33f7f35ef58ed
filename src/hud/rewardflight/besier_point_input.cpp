/*
 * Captures an object's position and the canvas above it, leaving the tangent at its default.
 */
#include "hud/rewardflight/besier_point_input.h"

#include "engine/ui/canvas.h"

namespace brim::hud {

BesierPointInput PointOf(const SceneObject& object) {
    return {.Point = object.Position(), .Canvas = object.GetInParent<ui::Canvas>()};
}

}  // namespace brim::hud
