/*
 * Gives a canvas object the screen's size in canvas units and the scale that maps those units to
 * the world.
 */
#include "engine/ui/canvas.h"

#include <algorithm>

#include "engine/gfx/screen.h"

namespace brim::engine::ui {

float Canvas::ScaleFactor() {
    // A 1080 by 2400 screen gives ratios of 1 and 1.25; the smaller wins.
    const Vec2 fit = Vec2(screen::Size()) / kReferenceSize;
    return std::min(fit.x, fit.y);
}

float Canvas::WorldScale() {
    return ScaleFactor() / screen::PixelsPerUnit();
}

void Canvas::BeginLayout() {
    Owner().SetSize(Vec2(screen::Size()) / ScaleFactor()).SetLocalScale(WorldScale());
}

Node& AddCanvas(SceneObject& parent, std::string name, int sortingOrder) {
    return parent.AddChild(std::move(name)).SetSortingOrder(sortingOrder).Add<Canvas>()->Owner();
}

}  // namespace brim::engine::ui
