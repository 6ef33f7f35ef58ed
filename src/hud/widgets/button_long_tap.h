#pragma once

#include "engine/input/pointer_listener.h"
#include "engine/scene/scene_object.h"
#include "engine/time/timer.h"

namespace brim::hud {

// Makes a button repeat: it fires as it is pressed, and ten times a second for as long as it is held.
class ButtonLongTap final : public Component {
public:
    Event<> OnPointerDownEvent;

protected:
    void Awake() override {
        const auto pointer = Owner().GetOrAdd<PointerListener>();
        pointer->Pressed.Add(this, &ButtonLongTap::OnPointerDown);
        pointer->Released.Add(this, &ButtonLongTap::OnPointerUp);
    }

    void OnDisable() override { OnPointerUp(); }

private:
    void OnPointerDown() {
        _repeat.Every(TimeSpan::FromSeconds(0.1), [this] { OnPointerDownEvent(); });
        OnPointerDownEvent();
    }

    void OnPointerUp() { _repeat.Stop(); }

    Timer _repeat;
};

}  // namespace brim::hud
