/*
 * Moves an object between its two places by anchored position or by pivot, with Place and SetPlace
 * hiding which of them is in use. Awake puts it off screen, and Show then slides or jumps it to
 * either place, with an optional fade.
 */
#include "hud/widgets/ui_appearance.h"

#include "frame/text/text_adapter.h"

namespace brim::hud {

void UIAppearance::Awake() {
    if (_options.MovesRect) {
        // Read before the object is moved away, or its place on the screen would be lost.
        _options.OnScreen = Owner().AnchoredPosition();
    }
    SetPlace(_options.OffScreen);
    if (_options.UseFade) {
        _textAdapter = Owner().Get<frame::TextAdapter>();
    }
}

void UIAppearance::Start() {
    if (_options.ShowOnStart) {
        Show(true, true);
    }
}

void UIAppearance::Show(bool visibility, bool useTransition) {
    _isShown = visibility;
    _slide.Kill();
    const Vec2 target = visibility ? _options.OnScreen : _options.OffScreen;
    if (useTransition) {
        // Starts from the current place, so a call in the middle of a slide turns back without a
        // jump.
        _slide = tween::Run(Owner(), _options.Duration, ease::InOutCubic,
                            [this, from = Place(), target](float t) { SetPlace(glm::mix(from, target, t)); });
    } else {
        SetPlace(target);
    }
    // The fade takes its full duration even when the place changes at once.
    if (_options.UseFade) {
        Fade(visibility);
    }
}

// The text goes from whatever colour it has at each step, so that a colour set during the fade is kept.
void UIAppearance::Fade(bool visibility) {
    const float alpha = visibility ? 1 : 0;
    tween::FadeTo(Owner(), alpha, _options.Duration, ease::InOutCubic);
    if (_textAdapter) {
        tween::Run(Owner(), _options.Duration, ease::InOutCubic, [text = _textAdapter, alpha](float t) {
            const auto color = text->Color();
            text->SetColor(Mix(color, color.WithAlpha(alpha), t));
        });
    }
}

void UIAppearance::SetPlace(Vec2 place) {
    _options.MovesRect ? Owner().SetAnchoredPosition(place) : Owner().SetPivot(place);
}

}  // namespace brim::hud
