#pragma once

#include "engine/input/pointer_listener.h"

namespace brim::engine::ui {

// On or off, flipped by a tap. Its mark shows while it is on.
class Toggle : public Component {
public:
    explicit Toggle(Node& mark) : _mark(Shared(&mark)) {}

    bool IsOn() const { return _mark->ActiveSelf(); }

    // From code: ValueChanged is for the player's changes alone.
    void SetIsOn(bool isOn) { _mark->SetActive(isOn); }

    Event<bool> ValueChanged;

protected:
    void Awake() override {
        SetIsOn(false);
        Owner().GetOrAdd<PointerListener>()->Clicked.Add(this, &Toggle::Flip);
    }

private:
    void Flip() {
        SetIsOn(!IsOn());
        ValueChanged(IsOn());
    }

    std::shared_ptr<Node> _mark;
};

}  // namespace brim::engine::ui
