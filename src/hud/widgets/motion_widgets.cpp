/*
 * Moves, turns, scales and fades objects, either with tweens or by setting the value afresh each
 * frame. The appearance, ripple and breathing components start their tweens when they are enabled,
 * while the hover and glint components compute their state in Update. The free functions at the
 * end run one-off fades and bumps on whatever they are given.
 */
#include "hud/widgets/motion_widgets.h"

#include <cmath>

#include "engine/core/random.h"
#include "engine/time/clock.h"
#include "engine/ui/button.h"
#include "frame/text/text_adapter.h"
#include "platform/preference_store.h"

namespace brim::hud {

void ScaleAppearance::OnEnable() {
    PopIn(Owner(), _baseScale);
    for (int turn = 1; const auto& object : _options.SubObjects) {
        // PopIn sets the scale to zero at once, so a sub-object stays hidden while it waits. With
        // two of them and 0.5 seconds, they start after 0.25 and 0.5.
        PopIn(*object, 1).After(_options.FullAppearanceDuration * turn++ / _options.SubObjects.size());
    }
}

Tween ScaleAppearance::PopIn(SceneObject& object, float scale) const {
    return tween::ScaleTo(object.SetLocalScale(0.0f), scale, _options.Duration,
                          _options.EaseBack ? ease::OutBack : ease::OutExpo)
        .InRealTime(_options.IgnoreTimeScale);
}

void ScaleFadeOnEnable::OnEnable() {
    tween::KillAll(Owner().SetLocalScale(0.0f));
    // The lambda holds a shared pointer to the component, so its fields outlive the run.
    tween::Run(Owner(), _duration, ease::OutExpo, [self = Shared(this)](float t) {
        self->Owner().SetLocalScale(t * self->_scaleTo);
        self->_imageToFade->Tint.A = 1 - t;
    });
}

void Breather::Awake() {
    // Taken before any breath starts, so that StopBreathing has a resting size to go back to.
    _baseScale = Owner().LocalScale();
    if (const auto button = Owner().Get<ui::Button>(); button && UntilClicked) {
        button->Clicked.Add(this, &Breather::OnClicked);
    }
}

void Breather::OnEnable() {
    // The flag is stored under the object's name alone, so objects with the same name share it.
    if (!UntilClicked || platform::PreferenceStore::Current()->GetInt(Owner().Name()) != 1) {
        _breath =
            tween::ScaleTo(Owner(), ScaleAmount, Duration, ease::InOutSine).Loops(Tween::kForever, true).InRealTime();
    }
}

void Breather::OnClicked() {
    platform::PreferenceStore::Current()->SetInt(Owner().Name(), 1);
    StopBreathing();
}

void Breather::StopBreathing() {
    // The tween goes first, or its next step would overwrite the restored scale.
    _breath.Kill();
    Owner().SetLocalScale(_baseScale);
}

void HoverMovement::Update() {
    // Computed from the fixed base, so errors don't add up. The sine takes radians: at speed 1 a
    // full bob lasts about 6.28 seconds.
    Owner().SetLocalPosition(
        _basePos + _direction * static_cast<float>(std::sin(game_clock::GameTime().TotalSeconds() * _speed)) * _power);
}

void DotProductAlpha::Update() {
    constexpr Vec3 kForward{0, 0, 1}, kRight{1, 0, 0};
    constexpr float kFaintest = 0.15f;
    const auto compared = _comparedObject.lock();
    const auto graphic = Owner().Get<Graphic>();
    if (compared && graphic) {
        Owner().SetRotation({1, 0, 0, 0});
        const float facing = glm::dot(kForward + kRight, compared->Rotation() * kForward);
        // An unturned object gives a facing of 1, which maps to 1 and, without an offset, wraps
        // round to 0 on the curve.
        const float alpha = _alphaCurve(std::fmod(facing * 0.5f + 0.5f + _offset, 1.0f)) * _power;
        graphic->Tint.A = alpha < kFaintest ? 0 : alpha;
    }
}

void RandomPositionController::Awake() {
    for (const auto& child : Owner().Children()) {
        child->SetAnchoredPosition({0, (random::Value() - 0.5f) * Owner().Size().y});
    }
}

void GenericAnimations::FadeUIImage(const std::shared_ptr<Graphic>& image, float to, float time) {
    if (image) {
        // Kills any running fade before the current alpha is captured as the start of the new one.
        tween::KillAll(image->Owner());
        tween::Run(image->Owner(), time, ease::InOutSine,
                   [image, from = image->Tint.A, to](float t) { image->Tint.A = std::lerp(from, to, t); });
    }
}

void GenericAnimations::FadeText(const std::shared_ptr<frame::TextAdapter>& adapter, float to, float time) {
    if (adapter) {
        tween::KillAll(adapter->Owner());
        tween::Run(adapter->Owner(), time, ease::InOutSine, [adapter, from = adapter->Color().A, to](float t) {
            adapter->SetColor(adapter->Color().WithAlpha(std::lerp(from, to, t)));
        });
    }
}

void GenericAnimations::ScaleBump(SceneObject& go, float bumpSize, float duration) {
    tween::KillAll(go);
    tween::ScaleTo(go.SetLocalScale(bumpSize), 1, duration, ease::OutBack);
}

}  // namespace brim::hud
