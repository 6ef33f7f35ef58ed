#pragma once

#include "engine/gfx/painter.h"
#include "engine/scene/scene_object.h"

namespace brim::engine {

// A component that draws within its object's rectangle, and that the pointer may hit there.
class Graphic : public Component {
public:
    // `rect` is the object's own, and the painter is set up in the object's units.
    virtual void Draw(Painter& painter, const Rect& rect) = 0;
    virtual bool Contains(Vec2 point, const Rect& rect) { return rect.Contains(point); }

    Graphic* AsGraphic() final { return this; }

    Color Tint;

    // The pointer goes through a graphic unless this is set.
    bool StopsPointer = false;
};

}  // namespace brim::engine
