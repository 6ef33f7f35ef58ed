#include "hud/widgets/ui_appearance.h"

namespace brim::hud {

void UIAppearance::Awake() {
    if (_options.MovesRect) {
        _options.OnScreen = Owner().AnchoredPosition();
    }
    SetPlace(_options.OffScreen);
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
        _slide = tween::Run(Owner(), _options.Duration, ease::InOutCubic,
                            [this, from = Place(), target](float t) { SetPlace(glm::mix(from, target, t)); });
    } else {
        SetPlace(target);
    }
    if (_options.UseFade) {
        tween::FadeTo(Owner(), visibility ? 1 : 0, _options.Duration, ease::InOutCubic);
    }
}

void UIAppearance::SetPlace(Vec2 place) {
    _options.MovesRect ? Owner().SetAnchoredPosition(place) : Owner().SetPivot(place);
}

}  // namespace brim::hud
