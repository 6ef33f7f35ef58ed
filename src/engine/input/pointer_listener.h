#pragma once

#include "engine/core/event.h"
#include "engine/scene/scene_object.h"

namespace brim::engine {

// One finger, or the mouse, in screen pixels from the bottom left corner.
struct Pointer {
    int Id = 0;
    Vec2 Position;
    Vec2 Delta;  // Since the last event.
    Vec2 PressPosition;
    bool IsDragging = false;

    Vec2 World() const;
};

// Hears of the pointer over the graphics at and below its object that stop it. An event goes to the nearest listener
// above the graphic that has a subscriber for its group, so a button in a scroll view takes the tap and leaves the
// drag.
class PointerListener : public Component {
public:
    // A click is a release over the listener that took the press, unless another listener took a drag in between.
    Event<const Pointer&> Pressed;
    Event<const Pointer&> Released;
    Event<const Pointer&> Clicked;

    // As on a touch screen, there is a pointer only while it is down: a press enters and a release exits.
    Event<const Pointer&> Entered;
    Event<const Pointer&> Exited;

    Event<const Pointer&> DragBegan;
    Event<const Pointer&> Dragged;
    Event<const Pointer&> DragEnded;

    // Notches of the mouse wheel, upwards.
    Event<float> Scrolled;
};

}  // namespace brim::engine
