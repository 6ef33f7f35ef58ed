/*
 * Scales the map's canvas from wheel notches or from the changing distance between two touches.
 * Spread turns either into a clamped scale, and the Panner on the same object then moves the map
 * to follow the pointer or the fingers. CanZoom gates both inputs and is off while the view pulls
 * away.
 */
#include "lobby/map/pinch_zoom.h"

#include "engine/anim/tween.h"
#include "engine/input/input.h"
#include "engine/input/pointer_listener.h"
#include "lobby/map/panner.h"

namespace brim::lobby {
namespace {

constexpr float kSpreadPerWheelNotch = 6;
constexpr float kPullAwaySeconds = 0.6f;

}  // namespace

void PinchZoom::Awake() {
    // The wheel zooms about the pointer: the spot of the map under it stays there.
    Owner().GetOrAdd<PointerListener>()->Scrolled.Add(this, [this](float notches) {
        if (CanZoom) {
            const auto panner = Owner().Get<Panner>();
            const Vec2 pointer = input::PointerPosition();
            // Read before Spread, as the new scale changes what lies under the pointer.
            const Vec3 spot = panner->MapPointUnder(pointer);
            Spread(notches * kSpreadPerWheelNotch);
            panner->PutUnder(spot, pointer);
            DoPinchZoom();
        }
    });
}

void PinchZoom::Update() {
    const auto& touches = input::Touches();
    if (CanZoom && touches.size() == 2) {
        MapGestures::Current().IsPinching = true;
        const Vec2 now = touches[0].Position - touches[1].Position;
        // Takes back each finger's last movement. Fingers now 200 pixels apart that were 190 apart
        // spread by 10, which adds 10 * 0.21 * 0.1 = 0.21 to the scale.
        const Vec2 before = now - touches[0].Delta + touches[1].Delta;
        Spread(glm::length(now) - glm::length(before));
        Owner().Get<Panner>()->PanByPixels((touches[0].Delta + touches[1].Delta) * 0.5f);
        DoPinchZoom();
    } else if (touches.empty()) {
        // Cleared only when no touch is left, so that lifting one of two fingers does not let the
        // other start to pan.
        MapGestures::Current().IsPinching = false;
    }
}

void PinchZoom::Spread(float distance) {
    _canvas->SetLocalScale(std::clamp(_canvas->LocalScale().x + distance * zoomSpeed * 0.1f, kMinScale, kMaxScale));
}

void PinchZoom::Reset() {
    tween::KillAll(*_canvas);
    _canvas->SetLocalScale(_baseScale);
    // Set here because the tween killed above may have been the one due to turn it on again.
    CanZoom = true;
    MapGestures::Current().IsPinching = false;
}

void PinchZoom::OnGameSceneChanged(ScreenStates state) {
    if (state == ScreenStates::World) {
        _canvas->SetLocalScale(_baseScale * 2);
        ResetZoomAnimated();
    }
}

void PinchZoom::ResetZoomAnimated() {
    CanZoom = false;
    tween::ScaleTo(*_canvas, _baseScale, kPullAwaySeconds, ease::InOutQuad).OnComplete([this] { CanZoom = true; });
}

}  // namespace brim::lobby
