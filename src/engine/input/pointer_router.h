#pragma once

#include "engine/input/pointer_listener.h"

namespace brim::engine {

// Turns one pointer's way from press to release into the events of the listeners under it.
class PointerRouter {
public:
    PointerRouter(int id, Vec2 position) : _pointer{id, position, {}, position} {}

    void Press();
    void Move(Vec2 position);
    void Release();

    // Answers whether a listener took it.
    static bool Scroll(Vec2 position, float notches);
    static SceneObject* HitTest(Vec2 position);

private:
    void Hover(SceneObject* hit);
    void HoverAlong(Vec2 from, Vec2 to);
    void Raise(std::shared_ptr<PointerListener> listener, Event<const Pointer&> PointerListener::* event) const;

    Pointer _pointer;
    std::shared_ptr<PointerListener> _pressed;
    std::shared_ptr<PointerListener> _dragged;
    std::shared_ptr<PointerListener> _hovered;
};

}  // namespace brim::engine
