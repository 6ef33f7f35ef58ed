#pragma once

#include "engine/input/pointer_listener.h"

namespace brim::engine::ui {

// A value that the pointer sets along its object's width. With whole numbers and only two of them it is a switch,
// which a tap anywhere flips.
class Slider : public Component {
public:
    // The handle, a descendant, is moved along its parent's width.
    explicit Slider(Node& handle) : _handle(Shared(&handle)) {}

    float Value() const { return _value; }

    // From code: ValueChanged is for the player's changes alone.
    void SetValue(float value);

    float MinValue = 0;
    float MaxValue = 1;
    bool WholeNumbers = false;
    Event<float> ValueChanged;

protected:
    void Awake() override;

private:
    void Choose(float value);
    void Follow(const Pointer& pointer);
    void OnClicked(const Pointer& pointer);

    std::shared_ptr<Node> _handle;
    float _value = 0;
};

}  // namespace brim::engine::ui
