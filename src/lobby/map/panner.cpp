#include "lobby/map/panner.h"

#include "engine/gfx/screen.h"
#include "engine/input/input.h"
#include "engine/time/clock.h"
#include "engine/ui/canvas.h"
#include "frame/tools/action_extensions.h"

namespace brim::lobby {
namespace {

// A finger that has rested this long before it lifts puts the map down, and does not throw it.
constexpr auto kRest = TimeSpan::FromMilliseconds(100);

constexpr float kSpreadPerWheelNotch = 6;
constexpr float kPullAwaySeconds = 0.6f;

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
        if (!PinchZoom::IsPinching()) {
            PanByPixels(pointer.Delta);
        }
    });
    listener->DragEnded.Add(this, [this](const Pointer& pointer) {
        MapGestures::Current().IsPanning = false;
        SmoothlyEndDrag(pointer);
        _isOverflowMaxDistance = false;
    });
}

void Panner::Pan(Vec2 deltaPosition) {
    const Vec2 position = _target->AnchoredPosition();
    _isOverflowMaxDistance = glm::length(position + deltaPosition) > kMaxDistance;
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
    Vec2 end = _target->AnchoredPosition() + offset * static_cast<float>(_endDragEventConfig.OffsetMultiplier);
    for (float elapsed = 0; elapsed < _endDragEventConfig.Duration;) {
        const Vec2 position = _target->AnchoredPosition();
        if (glm::length(position + offset) > kMaxDistance) {
            end = OnTheLimit(position);
        }
        const float share = std::min(game_clock::DeltaTime() * static_cast<float>(_endDragEventConfig.Speed), 1.0f);
        _target->SetAnchoredPosition(glm::mix(position, end, share));
        elapsed += game_clock::DeltaTime();
        co_yield {};
    }
}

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
    _canvasZoom->CanZoom = false;
}

void Panner::EnterLobby() {
    _canvasZoom->CanZoom = true;
}

void PinchZoom::Awake() {
    Owner().GetOrAdd<PointerListener>()->Scrolled.Add(this, [this](float notches) {
        if (CanZoom) {
            Spread(notches * kSpreadPerWheelNotch);
            DoPinchZoom();
        }
    });
}

void PinchZoom::Update() {
    const auto& touches = input::Touches();
    if (CanZoom && touches.size() == 2) {
        MapGestures::Current().IsPinching = true;
        const Vec2 now = touches[0].Position - touches[1].Position;
        const Vec2 before = now - touches[0].Delta + touches[1].Delta;
        Spread(glm::length(now) - glm::length(before));
        Owner().Get<Panner>()->PanByPixels((touches[0].Delta + touches[1].Delta) * 0.5f);
        DoPinchZoom();
    } else if (touches.empty()) {
        MapGestures::Current().IsPinching = false;
    }
}

void PinchZoom::Spread(float distance) {
    _canvas->SetLocalScale(std::clamp(_canvas->LocalScale().x + distance * zoomSpeed * 0.1f, kMinScale, kMaxScale));
}

void PinchZoom::Reset() {
    tween::KillAll(*_canvas);
    _canvas->SetLocalScale(_baseScale);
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

void DraggbleObject::Awake() {
    const auto listener = Owner().GetOrAdd<PointerListener>();
    listener->Clicked.Add(this, &DraggbleObject::OnPointerClick);
    const auto panner = Owner().GetInParent<Panner>();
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
