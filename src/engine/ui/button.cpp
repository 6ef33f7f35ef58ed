/*
 * Turns presses, releases and clicks on the button's object into the Clicked event, and scales and
 * fades the face to match. Awake hooks up the pointer, Click checks that the button can be used,
 * and SetHeld starts a tween when the held state really changes.
 */
#include "engine/ui/button.h"

#include "engine/anim/tween.h"

namespace brim::engine::ui {
namespace {

constexpr float kUnusableAlpha = 0.45f;

}  // namespace

void Button::SetInteractable(bool interactable) {
    _interactable = interactable;
    if (_face) {
        _face->SetAlpha(interactable ? 1 : kUnusableAlpha);
    }
}

void Button::Click() {
    if (_interactable && IsActiveAndEnabled()) {
        Clicked();
    }
}

void Button::Awake() {
    const auto pointer = Owner().GetOrAdd<PointerListener>();
    pointer->Pressed.Add(this, [this](const Pointer&) { SetHeld(_interactable && Enabled()); });
    pointer->Released.Add(this, [this](const Pointer&) { SetHeld(false); });
    pointer->Clicked.Add(this, &Button::Click);
}

void Button::SetHeld(bool held) {
    if (_face && held != std::exchange(_held, held)) {
        tween::ScaleTo(*_face, held ? kHeldScale : 1, held ? 0.06f : 0.2f, held ? ease::OutQuad : ease::OutBack);
    }
}

}  // namespace brim::engine::ui
