/*
 * Scrolls a content node inside a clipping window. Drags, wheel glides, coasting and calls from
 * code all end in MoveTo, which shifts the content and raises ViewChanged at once. LateUpdate then
 * measures the speed of a drag, or springs back or coasts, and raises Scrolled if the frame moved
 * anything. Offsets count from the left or top, and Sign converts them to the content's position.
 */
#include "engine/ui/scroll_view.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/tween.h"
#include "engine/gfx/screen.h"
#include "engine/time/clock.h"
#include "engine/time/pacing.h"
#include "engine/ui/box.h"

namespace brim::engine::ui {
namespace {

constexpr float kFriction = 3;  // Rates of decay, per second.
constexpr float kSpring = 14;
constexpr float kRestingSpeed = 10;
constexpr float kPullPastEnd = 0.35f;
constexpr float kWheelNotch = 220;
constexpr float kWheelSeconds = 0.15f;

}  // namespace

float ScrollView::Offset() const {
    // Content shifted left by 100, or up by 100, is at offset 100 on its axis.
    return _content->AnchoredPosition()[_axis] * Sign();
}

void ScrollView::SetOffset(float offset) {
    StopMovement();
    MoveTo(std::clamp(offset, 0.0f, MaxOffset()));
}

float ScrollView::MaxOffset() const {
    return std::max((_content->Size() - Owner().Size())[_axis], 0.0f);
}

void ScrollView::SetNormalizedPosition(float position) {
    // Brings sizes up to date first, since MaxOffset depends on them.
    Owner().LayOut();
    SetOffset((_axis == 0 ? position : 1 - position) * MaxOffset());
}

void ScrollView::CenterOn(const Node& descendant, float seconds) {
    Owner().LayOut();
    const Vec2 spot = Owner().InverseTransformPoint({descendant.WorldRect().Center(), 0});
    // A spot 200 below the middle has a y of -200 from it, so the offset grows by 200. Both
    // branches below clamp the result to the ends.
    const float offset = Offset() - (spot - Owner().LocalRect().Center())[_axis] * Sign();
    seconds > 0 ? GlideTo(offset, seconds) : SetOffset(offset);
}

void ScrollView::StopMovement() {
    _velocity = 0;
    tween::KillAll(Owner());
}

void ScrollView::Build(Node& root) {
    root.SetClipsChildren(true).Add<Box>()->StopsPointer = true;
    _content = Shared(&root.AddChild("Content").SetPivot(anchor::TopLeft));
    // The content stretches with the window across the scrolling axis and keeps a length of its
    // own along it.
    _axis == 0 ? _content->SetAnchors(anchor::BottomLeft, anchor::TopLeft)
               : _content->SetAnchors(anchor::TopLeft, anchor::TopRight);

    const auto pointer = root.GetOrAdd<PointerListener>();
    pointer->Pressed.Add(this, [this](const Pointer&) { _velocity = 0; });
    pointer->Dragged.Add(this, &ScrollView::OnDragged);
    pointer->DragEnded.Add(this, [this](const Pointer&) { _dragging = false; });
    pointer->Scrolled.Add(this, [this](float notches) {
        if (Interactable) {
            // Notches in quick succession add up.
            _wheelTarget = std::clamp((_wheelSecondsLeft > 0 ? _wheelTarget : Offset()) - notches * kWheelNotch, 0.0f,
                                      MaxOffset());
            _wheelSecondsLeft = kWheelSeconds;
            GlideTo(_wheelTarget, kWheelSeconds);
        }
    });
}

void ScrollView::LateUpdate() {
    const float seconds = game_clock::UnscaledDeltaTime();
    _wheelSecondsLeft -= seconds;
    if (_dragging) {
        // Averages the old speed with this frame's, which evens out jerky drags. A frame of no
        // length keeps the old speed, as there is nothing to divide by.
        _velocity = seconds > 0 ? std::lerp(_velocity, (Offset() - _lastOffset) / seconds, 0.5f) : _velocity;
    } else if (const float overshoot = Overshoot(); overshoot != 0) {
        _velocity = 0;
        // The exponential makes the spring independent of the frame rate: at 60 frames a second it
        // takes back about a fifth of the overshoot each frame. Under one unit it snaps to the
        // end, so the overshoot becomes exactly 0 and the movement finishes.
        MoveTo(std::abs(overshoot) < 1 ? std::clamp(Offset(), 0.0f, MaxOffset())
                                       : Offset() - overshoot * (1 - std::exp(-kSpring * seconds)));
    } else if (std::abs(_velocity) > kRestingSpeed) {
        _velocity *= std::exp(-kFriction * seconds);
        MoveTo(Offset() + _velocity * seconds);
    }
    if (std::exchange(_lastOffset, Offset()) != Offset()) {
        Scrolled();
    }
    if (_wheelSecondsLeft > 0 || std::abs(_velocity) > kRestingSpeed || Overshoot() != 0) {
        pacing::KeepAwake();
    }
}

float ScrollView::Overshoot() const {
    return Offset() - std::clamp(Offset(), 0.0f, MaxOffset());
}

void ScrollView::MoveTo(float offset) {
    Vec2 position = _content->AnchoredPosition();
    position[_axis] = offset * Sign();
    _content->SetAnchoredPosition(position);
    ViewChanged();
}

void ScrollView::GlideTo(float offset, float seconds) {
    // Ends an earlier glide, which would otherwise move the content against this one.
    StopMovement();
    tween::Run(Owner(), seconds, ease::OutQuad, [self = Shared(this), from = Offset(), offset](float share) {
        // The limit is read at every step, because the content may change size during the glide.
        self->MoveTo(std::lerp(from, std::clamp(offset, 0.0f, self->MaxOffset()), share));
    });
}

void ScrollView::OnDragged(const Pointer& pointer) {
    // Screen pixels to one unit of the window; it is 0 when the object is scaled to nothing, and
    // the pointer's movement could not be divided by it.
    const float unit = screen::PixelsPerUnit() * Owner().WorldScale()[_axis];
    if (!Interactable || unit == 0) {
        return;
    }
    if (!std::exchange(_dragging, true)) {
        StopMovement();
    }
    // Past an end the content follows at 0.35 of the pointer's movement, so 100 units of drag pull
    // it 35.
    MoveTo(Offset() + pointer.Delta[_axis] / unit * Sign() * (Overshoot() != 0 ? kPullPastEnd : 1));
}

}  // namespace brim::engine::ui
