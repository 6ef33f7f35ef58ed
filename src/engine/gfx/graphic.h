#pragma once

#include <optional>

#include "engine/gfx/painter.h"
#include "engine/scene/scene_object.h"

namespace brim::engine {

// A component that draws within its object's rectangle, and that the pointer may hit there.
class Graphic : public Component {
public:
    // `rect` is the object's own, and the painter is set up in the object's units.
    virtual void Draw(Painter& painter, const Rect& rect) = 0;
    virtual bool Contains(Vec2 point, const Rect& rect) { return rect.Contains(point); }
    // The part of `rect` that it paints over with no see-through pixel, drawn at full alpha; none if it has no such
    // part. What lies wholly under it is then left out of the picture.
    virtual std::optional<Rect> OpaqueRect(const Rect& /*rect*/) const { return std::nullopt; }

    Graphic* AsGraphic() final { return this; }

    Color Tint;

    // The pointer goes through a graphic unless this is set.
    bool StopsPointer = false;
};

}  // namespace brim::engine
