/*
 * Finds the object under a point and carries one pointer's press, moves and release to the
 * listeners above that object. Press settles who gets the press and who gets the drag, and both
 * stay settled wherever the pointer goes; the hovered listener is looked up anew along the way.
 * Press must come before Move and Release, which work from what it stored. Handlers may change the
 * scene, so listeners are held as shared pointers and checked before each event.
 */
#include "engine/input/pointer_router.h"

#include "engine/core/console.h"
#include "engine/gfx/scene_renderer.h"
#include "engine/gfx/screen.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas.h"

namespace brim::engine {
namespace {

// In canvas units.
constexpr float kDragThreshold = 20;
// In canvas units as well. A slide of 120 units gives 120 / 12 + 1 = 11 steps of about 10.9 each.
// The count is capped at 501, so steps grow longer than this on slides beyond about 6000 units.
constexpr float kSlideStep = 12;

SceneObject* Topmost(const std::vector<PlacedGraphic>& graphics, Vec2 screenPoint) {
    const Vec2 world = screen::ToWorld(screenPoint);
    for (auto graphic = graphics.rbegin(); graphic != graphics.rend(); ++graphic) {
        // Walked from the end of the list, so the later of two overlapping graphics wins. The
        // determinant is tested before Inverse, as a graphic scaled to nothing has no inverse.
        if (graphic->Source->StopsPointer && graphic->TakesPointer && graphic->ToWorld.Determinant() != 0 &&
            (!graphic->WorldClip || graphic->WorldClip->Contains(world)) &&
            graphic->Source->Contains(graphic->ToWorld.Inverse() * world, graphic->LocalRect)) {
            return &graphic->Source->Owner();
        }
    }
    return nullptr;
}

template <class... TEvents>
std::shared_ptr<PointerListener> Nearest(const SceneObject* object, TEvents... events) {
    // Climbs from the object itself to the root. One subscriber to any of the given events is
    // enough; a listener without one is passed over, and its parents still get their chance.
    for (; object; object = object->Parent()) {
        const auto listener = object->Get<PointerListener>();
        if (listener && listener->IsActiveAndEnabled() && (((*listener).*events).HasSubscribers() || ...)) {
            return listener;
        }
    }
    return nullptr;
}

std::shared_ptr<PointerListener> PressListener(const SceneObject* hit) {
    return Nearest(hit, &PointerListener::Pressed, &PointerListener::Released, &PointerListener::Clicked);
}

}  // namespace

Vec2 Pointer::World() const {
    return screen::ToWorld(Position);
}

void PointerRouter::Press() {
    auto* hit = HitTest(_pointer.Position);
    // Both listeners are looked up before Hover raises the first event, because a handler may
    // destroy the object that was hit.
    _pressed = PressListener(hit);
    _dragged = Nearest(hit, &PointerListener::DragBegan, &PointerListener::Dragged, &PointerListener::DragEnded);
    Hover(hit);
    Raise(_pressed, &PointerListener::Pressed);
}

void PointerRouter::Move(Vec2 position) {
    const Vec2 from = _pointer.Position;
    if (position == from) {
        return;
    }
    HoverAlong(from, position);
    _pointer.Position = position;
    _pointer.Delta = position - from;
    // The straight distance from the press, not the length of the path. At a scale factor of 2, 40
    // screen pixels are 20 units and begin a drag.
    const float travelled = glm::distance(position, _pointer.PressPosition) / ui::Canvas::ScaleFactor();
    if (_dragged && !_pointer.IsDragging && travelled >= kDragThreshold) {
        _pointer.IsDragging = true;
        // Another listener takes the drag, so the pressed one is released early and forgotten,
        // which rules out a click. Where one listener has both, it stays pressed and can still be
        // clicked after dragging.
        if (_pressed != _dragged) {
            Raise(std::exchange(_pressed, nullptr), &PointerListener::Released);
        }
        Raise(_dragged, &PointerListener::DragBegan);
    }
    if (_pointer.IsDragging) {
        Raise(_dragged, &PointerListener::Dragged);
    }
}

void PointerRouter::Release() {
    // Decided before Released is raised, as its handlers may change what lies under the pointer.
    const bool isClick = _pressed && _pressed == PressListener(HitTest(_pointer.Position));
    Raise(_pressed, &PointerListener::Released);
    if (isClick) {
        Raise(_pressed, &PointerListener::Clicked);
    }
    if (_pointer.IsDragging) {
        Raise(_dragged, &PointerListener::DragEnded);
    }
    Hover(nullptr);
}

bool PointerRouter::Scroll(Vec2 position, float notches) {
    const auto listener = Nearest(HitTest(position), &PointerListener::Scrolled);
    if (listener) {
        console::Guarded([&] { listener->Scrolled(notches); });
    }
    return listener != nullptr;
}

SceneObject* PointerRouter::HitTest(Vec2 position) {
    return Topmost(CollectPointerTargets(Scenes::World()), position);
}

void PointerRouter::Hover(SceneObject* hit) {
    const auto listener = Nearest(hit, &PointerListener::Entered, &PointerListener::Exited);
    if (listener != _hovered) {
        // The new listener is stored before any handler runs, and the old one exits before the new
        // one enters. With nothing hit, only the exit is raised.
        Raise(std::exchange(_hovered, listener), &PointerListener::Exited);
        Raise(listener, &PointerListener::Entered);
    }
}

// In small steps, so that a fast slide enters everything on its way.
void PointerRouter::HoverAlong(Vec2 from, Vec2 to) {
    const int steps =
        static_cast<int>(std::min(glm::distance(from, to) / ui::Canvas::ScaleFactor() / kSlideStep, 500.0f)) + 1;
    auto graphics = CollectPointerTargets(Scenes::World());
    for (int step = 1; step <= steps; ++step) {
        const auto before = _hovered;
        _pointer.Position = glm::mix(from, to, static_cast<float>(step) / steps);
        Hover(Topmost(graphics, _pointer.Position));
        if (_hovered != before) {
            graphics = CollectPointerTargets(Scenes::World());  // A handler may have changed what is there.
        }
    }
}

// Taken by value, so the listener outlives its own handlers even if they make its object go away.
// One destroyed since the press is skipped.
void PointerRouter::Raise(std::shared_ptr<PointerListener> listener,
                          Event<const Pointer&> PointerListener::* event) const {
    if (listener && !listener->IsDestroyed()) {
        console::Guarded([&] { ((*listener).*event)(_pointer); });
    }
}

}  // namespace brim::engine
