#pragma once

#include "engine/anim/curve.h"
#include "engine/scene/scene_object.h"
#include "engine/time/time_span.h"

// Components that keep an object moving by themselves. Times are seconds of game time, angles degrees.
namespace brim::libs {

// Lifts its object by a curve, over and over, from where it stood when the component was added.
class BounceAnimationController : public Component {
public:
    BounceAnimationController(Curve curve, float duration, float amplitude)
        : _animationCurve(std::move(curve)),
          _animationDuration(duration),
          _bounceAmplitude(amplitude),
          _animationTimer(duration) {}

    void UpdateTimer();

protected:
    void Awake() override;
    void Update() override;

private:
    Curve _animationCurve;
    float _animationDuration;
    float _bounceAmplitude;
    Vec3 _initialLocalPosition;
    float _animationTimer;  // What is left of this cycle.
};

// Shrinks its object by a curve, over and over.
class PulseAnimationController : public Component {
public:
    PulseAnimationController(float phaseTime, float amplitude, Curve curve, float baseScale = 1);

protected:
    void Update() override;

private:
    float _phaseTime;
    float _amplitude;
    Curve _animationCurve;
    float _baseScale;
    TimeSpan _startTime;
};

// Swings a target from side to side and about its y axis, ever wider, and a little differently from every other.
class PendulumAnimationController : public Component {
public:
    struct Varied {
        float Base = 0;
        float RandomPercentage = 0;  // 0.2 is a fifth more or less.
    };

    struct Settings {
        Varied CycleDuration{1};
        float MaximumLifetime = 1;  // When the swing has grown to its amplitudes.
        Varied PosXAmplitude;
        Varied RotYAmplitude{50};
        float RotYOffset = 0.1f;  // In cycles.
    };

    PendulumAnimationController(SceneObject& target, const Settings& settings);

protected:
    void Update() override;

private:
    std::weak_ptr<SceneObject> _targetTransform;
    Settings _settings;
    TimeSpan _startTime;
    float _randomSeed;
    float _randomCycleDuration;
    float _randomPosXAmplitude;
    float _randomRotYAmplitude;
};

// Turns its object at a steady speed, in degrees a second about each axis.
class Rotator : public Component {
public:
    enum class Space { Self, World };

    explicit Rotator(Vec3 speed, Space space = Space::Self, bool ignoreTimeScale = false)
        : _rotationSpeed(speed), _rotationSpace(space), _ignoreTimeScale(ignoreTimeScale) {}

protected:
    void Update() override;

private:
    Vec3 _rotationSpeed;
    Space _rotationSpace;
    bool _ignoreTimeScale;
};

// One switch for several rotators. It starts out believing that they are off.
class RotatorController : public Component {
public:
    explicit RotatorController(std::vector<std::shared_ptr<Rotator>> rotators) : _rotatorArray(std::move(rotators)) {}

    void SetRotators(bool active);

private:
    std::vector<std::shared_ptr<Rotator>> _rotatorArray;
    bool _rotate = false;
};

}  // namespace brim::libs
