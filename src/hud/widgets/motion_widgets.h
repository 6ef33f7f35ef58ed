#pragma once

#include <vector>

#include "engine/anim/tween.h"
#include "engine/gfx/graphic.h"

namespace brim::frame {
class TextAdapter;
}

// Components that give an object a small motion of its own.
namespace brim::hud {

// Pops its object in each time that it is shown, and then its sub-objects one after another.
class ScaleAppearance : public Component {
public:
    struct Options {
        float Duration = 0.33f;
        bool IgnoreTimeScale = false;
        bool EaseBack = true;
        std::vector<std::shared_ptr<SceneObject>> SubObjects;
        float FullAppearanceDuration = 0.5f;
    };

    ScaleAppearance() = default;
    explicit ScaleAppearance(Options options) : _options(std::move(options)) {}

protected:
    void Awake() override { _baseScale = Owner().LocalScale().x; }
    void OnEnable() override;

private:
    Tween PopIn(SceneObject& object, float scale) const;

    Options _options;
    float _baseScale = 1;
};

// Grows from nothing while it fades away, like a ripple.
class ScaleFadeOnEnable : public Component {
public:
    explicit ScaleFadeOnEnable(std::shared_ptr<Graphic> imageToFade, float duration = 2, float scaleTo = 3)
        : _imageToFade(std::move(imageToFade)), _duration(duration), _scaleTo(scaleTo) {}

protected:
    void OnEnable() override;

private:
    std::shared_ptr<Graphic> _imageToFade;
    float _duration;
    float _scaleTo;
};

// Swells and shrinks without end; or until its object's button is first clicked, which is remembered by its name.
class Breather : public Component {
public:
    explicit Breather(bool untilClicked = false, float duration = 0.8f, float scaleAmount = 1.14f)
        : UntilClicked(untilClicked), Duration(duration), ScaleAmount(scaleAmount) {}

    const bool UntilClicked;
    const float Duration;
    const float ScaleAmount;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override { StopBreathing(); }

private:
    void OnClicked();
    void StopBreathing();

    Vec3 _baseScale{1};
    Tween _breath;
};

// Bobs about the place where it stood at its first frame.
class HoverMovement : public Component {
public:
    explicit HoverMovement(Vec3 direction, float speed = 1, float power = 0.3f)
        : _direction(direction), _speed(speed), _power(power) {}

protected:
    void Start() override { _basePos = Owner().LocalPosition(); }
    void Update() override;

private:
    Vec3 _direction;
    float _speed;
    float _power;
    Vec3 _basePos;
};

// Fades the graphic of its object by how another object is turned towards the camera, as a glint would.
class DotProductAlpha : public Component {
public:
    DotProductAlpha(std::weak_ptr<SceneObject> comparedObject, Ease alphaCurve, float power = 0.5f, float offset = 0)
        : _comparedObject(std::move(comparedObject)),
          _alphaCurve(std::move(alphaCurve)),
          _power(power),
          _offset(offset) {}

protected:
    void Update() override;

private:
    std::weak_ptr<SceneObject> _comparedObject;
    Ease _alphaCurve;
    float _power;
    float _offset;
};

// Scatters its object's children over its height.
class RandomPositionController : public Component {
protected:
    void Awake() override;
};

// Each first kills the other tweens of its target's object. A fade without a target does nothing.
namespace GenericAnimations {

void FadeUIImage(const std::shared_ptr<Graphic>& image, float to, float time);
inline constexpr auto FadeSpriteRenderer = FadeUIImage;
// Keeps whatever colour the text takes during the fade, and changes only its alpha.
void FadeText(const std::shared_ptr<frame::TextAdapter>& adapter, float to, float time);

void ScaleBump(SceneObject& go, float bumpSize, float duration);

}  // namespace GenericAnimations
}  // namespace brim::hud
