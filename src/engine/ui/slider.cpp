/*
 * Maps a value to the handle's place along its track and back. Pointer input goes through Choose,
 * which raises ValueChanged if SetValue really changed the value.
 */
#include "engine/ui/slider.h"

#include <algorithm>
#include <cmath>

namespace brim::engine::ui {

void Slider::SetValue(float value) {
    _value = std::clamp(WholeNumbers ? std::round(value) : value, MinValue, MaxValue);
    // 7 in a range of 5 to 10 puts the handle at 0.4; an empty range puts it at the left end.
    const Vec2 at(MaxValue > MinValue ? (_value - MinValue) / (MaxValue - MinValue) : 0, 0.5f);
    _handle->SetAnchors(at, at);
}

void Slider::Awake() {
    const auto pointer = Owner().GetOrAdd<PointerListener>();
    pointer->Clicked.Add(this, &Slider::OnClicked);
    pointer->Dragged.Add(this, &Slider::Follow);
    SetValue(_value);
}

void Slider::Choose(float value) {
    const float before = _value;
    SetValue(value);
    if (_value != before) {
        ValueChanged(_value);
    }
}

void Slider::Follow(const Pointer& pointer) {
    const auto& track = *_handle->Parent();
    const float along = track.InverseTransformPoint({pointer.World(), 0}).x - track.LocalRect().Min.x;
    // May run past either end, which SetValue clamps.
    Choose(std::lerp(MinValue, MaxValue, along / std::max(track.Size().x, 1.0f)));
}

void Slider::OnClicked(const Pointer& pointer) {
    const bool isSwitch = WholeNumbers && MaxValue - MinValue == 1;
    // Mirrors the value, so 0 becomes 1. A click that ends a drag follows the pointer instead.
    isSwitch && !pointer.IsDragging ? Choose(MinValue + MaxValue - _value) : Follow(pointer);
}

}  // namespace brim::engine::ui
