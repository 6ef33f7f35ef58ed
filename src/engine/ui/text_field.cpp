/*
 * Edits a line of text from typed characters while focused. Each change goes through SetText,
 * which redraws the label with a cursor or the placeholder, neither of which enters _text.
 */
#include "engine/ui/text_field.h"

#include "engine/gfx/screen.h"
#include "engine/input/input.h"

namespace brim::engine::ui {

void TextField::SetText(std::string text) {
    _text = std::move(text);
    const bool showsPlaceholder = _text.empty() && !_focused;
    _label->SetText(showsPlaceholder ? _placeholder : _text + (_focused ? "|" : ""));
    _label->Tint.A = showsPlaceholder ? 0.45f : 1;
}

void TextField::Awake() {
    Owner().GetOrAdd<PointerListener>()->Clicked.Add(this, [this](const Pointer&) { SetFocused(true); });
    SetText({});
}

void TextField::Update() {
    for (const char key : input::TypedText()) {
        // Checked for each key, since a return earlier in the same batch ends the edit and the
        // rest is then ignored.
        if (_focused) {
            key == '\n' ? SetFocused(false) : Type(key);
        }
    }
    for (const auto& touch : input::Touches()) {
        if (touch.Phase == input::TouchPhase::Began && !Owner().WorldRect().Contains(screen::ToWorld(touch.Position))) {
            SetFocused(false);
        }
    }
}

void TextField::SetFocused(bool focused) {
    const bool wasFocused = std::exchange(_focused, focused);
    // Sets the same text again to add or remove the cursor and the placeholder.
    SetText(_text);
    if (wasFocused && !focused) {
        EditEnded(_text);
    }
}

void TextField::Type(char key) {
    auto text = _text;
    if (key != '\b') {
        text += key;
    }
    // A deletion takes a whole character, with all its continuation bytes.
    for (bool more = key == '\b'; more && !text.empty(); text.pop_back()) {
        // For a two-byte character such as C3 A9, A9 is a continuation byte, so the loop goes on
        // and removes C3 too, then stops.
        more = (text.back() & 0xC0) == 0x80;
    }
    SetText(std::move(text));
    ValueChanged(_text);
}

}  // namespace brim::engine::ui
