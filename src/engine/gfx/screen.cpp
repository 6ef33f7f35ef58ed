/*
 * Keeps the screen's size in pixels and derives from it the mapping to and from world units.
 */
#include "engine/gfx/screen.h"

#include "engine/core/per_run.h"

namespace brim::engine::screen {
namespace {

struct Viewport {
    Vec2i Size{540, 960};
};

}  // namespace

Vec2i Size() {
    return PerRun<Viewport>().Size;
}

void SetSize(Vec2i pixels) {
    // At least one pixel a side, as ToWorld divides by a scale taken from the height.
    PerRun<Viewport>().Size = glm::max(pixels, Vec2i(1));
}

Rect SafeArea() {
    return {{}, Size()};
}

float PixelsPerUnit() {
    return Size().y / kWorldHeight;
}

Rect WorldRect() {
    // At 540 by 960, a unit is 96 pixels and x runs from -2.8125 to 2.8125.
    return {ToWorld({}), ToWorld(Size())};
}

Vec2 ToWorld(Vec2 screenPoint) {
    return (screenPoint - Vec2(Size()) / 2.0f) / PixelsPerUnit();
}

Vec2 FromWorld(Vec2 worldPoint) {
    return worldPoint * PixelsPerUnit() + Vec2(Size()) / 2.0f;
}

}  // namespace brim::engine::screen
