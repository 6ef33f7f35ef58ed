/*
 * Moves the map's node as it is dragged, holds it within a circle about the origin and lets it
 * glide on after release. Pixel movements pass through ToMapUnits into Pan, which also notes the
 * time and whether the limit was passed; SmoothlyEndDrag reads both to decide on a glide. Drags
 * that begin on a DraggbleObject feed the same methods.
 */
#include "lobby/map/panner.h"

#include "engine/gfx/screen.h"
#include "engine/time/clock.h"
#include "frame/tools/action_extensions.h"
#include "lobby/map/pinch_zoom.h"

namespace brim::lobby {
namespace {

// A finger that has rested this long before it lifts puts the map down, and does not throw it.
constexpr auto kRest = TimeSpan::FromMilliseconds(100);

// Keeps the direction and sets the length to 900: (600, 800), which is 1000 long, becomes (540,
// 720).
Vec2 OnTheLimit(Vec2 position) {
    return Normalized(position) * Panner::kMaxDistance;
}

}  // namespace

void Panner::Awake() {
    const auto listener = Owner().GetOrAdd<PointerListener>();
    listener->DragBegan.Add(this, [this](const Pointer&) {
        MapGestures::Current().IsPanning = true;
        StopDragRoutine();
    });
    listener->Dragged.Add(this, [this](const Pointer& pointer) {
        // During a pinch PinchZoom::Update pans the map itself, so panning here as well would move
        // it twice.
        if (!PinchZoom::IsPinching()) {
            PanByPixels(pointer.Delta);
        }
    });
    listener->DragEnded.Add(this, [this](const Pointer& pointer) {
        MapGestures::Current().IsPanning = false;
        SmoothlyEndDrag(pointer);
        // Cleared after SmoothlyEndDrag, which needs the flag to hold back the glide at the limit.
        _isOverflowMaxDistance = false;
    });
}

void Panner::Pan(Vec2 deltaPosition) {
    const Vec2 position = _target->AnchoredPosition();
    _isOverflowMaxDistance = glm::length(position + deltaPosition) > kMaxDistance;
    // Past the limit the step is dropped and the old position goes out to the rim: from (890, 0),
    // a step of (20, 0) ends at (900, 0).
    _target->SetAnchoredPosition(_isOverflowMaxDistance ? OnTheLimit(position) : position + deltaPosition);
    _lastPanTime = game_clock::RealTime();
    DoPan();
}

void Panner::SmoothlyEndDrag(const Pointer& eventData) {
    StopDragRoutine();
    if (!_isOverflowMaxDistance && game_clock::RealTime() - _lastPanTime < kRest) {
        _stopDragRoutine = StartRoutine(*this, Glide(ToMapUnits(eventData.Delta)));
    }
}

Routine Panner::Glide(Vec2 offset) {
    // With a multiplier of 20, a last movement of 5 units aims 100 units ahead.
    Vec2 end = _target->AnchoredPosition() + offset * static_cast<float>(_endDragEventConfig.OffsetMultiplier);
    for (float elapsed = 0; elapsed < _endDragEventConfig.Duration;) {
        const Vec2 position = _target->AnchoredPosition();
        if (glm::length(position + offset) > kMaxDistance) {
            end = OnTheLimit(position);
        }
        // At 60 frames a second, a speed of 5 covers about 8% of the remaining way in each frame.
        // The cap at 1 keeps a long frame from overshooting the end.
        const float share = std::min(game_clock::DeltaTime() * static_cast<float>(_endDragEventConfig.Speed), 1.0f);
        _target->SetAnchoredPosition(glm::mix(position, end, share));
        elapsed += game_clock::DeltaTime();
        co_yield {};
    }
}

Vec3 Panner::MapPointUnder(Vec2 screenPoint) const {
    return _target->InverseTransformPoint({screen::ToWorld(screenPoint), 0});
}

void Panner::PutUnder(Vec3 spot, Vec2 screenPoint) {
    PanByPixels(screenPoint - screen::FromWorld(Vec2(_target->TransformPoint(spot))));
}

// Dividing by the world scale keeps the map under the finger: at one pixel per unit and a scale of
// 2, 100 pixels are 50 map units.
Vec2 Panner::ToMapUnits(Vec2 pixels) const {
    return pixels / screen::PixelsPerUnit() / _target->WorldScale().x;
}

void Panner::Reset() {
    StopDragRoutine();
    _target->SetAnchoredPosition({});
    MapGestures::Current().IsPanning = false;
}

void Panner::EnteredGameMode() {
    tween::KillAll(*_target);
    Reset();
    _canvasZoom->Reset();
    // This has to follow the zoom's Reset, which turns CanZoom on.
    _canvasZoom->CanZoom = false;
}

void Panner::EnterLobby() {
    _canvasZoom->CanZoom = true;
}

void DraggbleObject::Awake() {
    const auto listener = Owner().GetOrAdd<PointerListener>();
    listener->Clicked.Add(this, &DraggbleObject::OnPointerClick);
    const auto panner = Owner().GetInParent<Panner>();
    // With no panner above it the object still takes taps; no drag handlers are added, and
    // _isInDrag stays false.
    if (!panner) {
        return;
    }
    listener->DragBegan.Add(panner.get(), &Panner::StopDragRoutine);
    listener->DragEnded.Add(panner.get(), &Panner::SmoothlyEndDrag);
    listener->Dragged.Add(panner.get(),
                          [to = panner.get()](const Pointer& pointer) { to->PanByPixels(pointer.Delta); });
    listener->Dragged.Add(this, [this](const Pointer&) { _isInDrag = true; });
    listener->DragEnded.Add(this, [this](const Pointer&) { _isInDrag = false; });
}

void DraggbleObject::OnPointerClick() {
    if (!_isInDrag) {
        frame::SafeInvoke(Clicked, *this);
    }
}

}  // namespace brim::lobby
