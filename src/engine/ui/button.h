#pragma once

#include "engine/input/pointer_listener.h"

namespace brim::engine::ui {

// Raises Clicked when the pointer is pressed and released over a graphic at or below its object.
// Its face sinks while it is held, and fades while it cannot be used.
class Button : public Component {
public:
    // How far the face sinks while held.
    static constexpr float kHeldScale = 0.93f;

    // The face is what moves: a child, so that the area to hit stays put.
    explicit Button(Node* face = nullptr) : _face(face ? Shared(face) : nullptr) {}

    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable);

    // Where a button's contents go.
    Node& Face() const { return _face ? *_face : Owner(); }

    // As a press by the player would: nothing happens unless the button is showing and can be used.
    void Click();

    Event<> Clicked;

protected:
    void Awake() override;
    void OnDisable() override { SetHeld(false); }

private:
    void SetHeld(bool held);

    std::shared_ptr<Node> _face;
    bool _interactable = true;
    bool _held = false;
};

}  // namespace brim::engine::ui
