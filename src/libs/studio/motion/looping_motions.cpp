/*
 * Drives repeating motion by working out a pose from game time on each update. Bounce counts a
 * timer down, while pulse and pendulum measure the time since a recorded start. Rotator instead
 * adds a small turn to the rotation it finds, and RotatorController enables or disables a group of
 * them. The pendulum draws its random values once, in its constructor, so its swing stays smooth
 * from frame to frame.
 */
#include "libs/studio/motion/looping_motions.h"

#include "engine/core/console.h"
#include "engine/core/random.h"
#include "engine/space/geometry.h"
#include "engine/time/clock.h"

namespace brim::libs {
namespace {

float SecondsSince(TimeSpan start) {
    return static_cast<float>((game_clock::GameTime() - start).TotalSeconds());
}

// A base of 50 with a percentage of 0.2 gives a value between 40 and 60.
float Draw(PendulumAnimationController::Varied value) {
    return value.Base * random::Range(1 - value.RandomPercentage, 1 + value.RandomPercentage);
}

}  // namespace

void BounceAnimationController::Awake() {
    _initialLocalPosition = Owner().LocalPosition();
    // Update divides by the duration, so a zero must not get that far.
    if (_animationDuration == 0) {
        console::Warning("AnimationDuration is 0f, cannot play animation, destroying");
        SetEnabled(false);
        Destroy();
    }
}

void BounceAnimationController::UpdateTimer() {
    _animationTimer -= game_clock::DeltaTime();
    if (_animationTimer <= 0) {
        // Adding the duration, not resetting to it, carries the overshoot into the next cycle.
        // With a duration of 1, a timer at -0.02 becomes 0.98, and progress resumes at 0.02.
        _animationTimer += _animationDuration;
    }
}

void BounceAnimationController::Update() {
    UpdateTimer();
    const float progress = (_animationDuration - _animationTimer) / _animationDuration;
    Owner().SetLocalPosition(_initialLocalPosition + axis::Up * _animationCurve(progress) * _bounceAmplitude);
}

PulseAnimationController::PulseAnimationController(float phaseTime, float amplitude, Curve curve, float baseScale)
    : _phaseTime(phaseTime),
      _amplitude(amplitude),
      _animationCurve(std::move(curve)),
      _baseScale(baseScale),
      _startTime(game_clock::GameTime()) {}

void PulseAnimationController::Update() {
    // The remainder restarts the curve every phase: 5 seconds into phases of 2 leaves 1, so
    // progress is 0.5.
    const float progress = std::fmod(SecondsSince(_startTime), _phaseTime) / _phaseTime;
    // The curve is subtracted: base 1, amplitude 0.2 and a curve value of 1 give a scale of 0.8.
    Owner().SetLocalScale(_baseScale - _animationCurve(progress) * _amplitude);
}

PendulumAnimationController::PendulumAnimationController(SceneObject& target, const Settings& settings)
    : _targetTransform(Weak(&target)),
      _settings(settings),
      _startTime(game_clock::GameTime()),
      _randomSeed(random::Value()),
      _randomCycleDuration(Draw(settings.CycleDuration)),
      _randomPosXAmplitude(Draw(settings.PosXAmplitude)),
      _randomRotYAmplitude(Draw(settings.RotYAmplitude)) {}

void PendulumAnimationController::Update() {
    // The target is held weakly, so it may be gone by now, and then there is nothing to swing.
    const auto target = _targetTransform.lock();
    if (!target) {
        return;
    }
    // The cycle runs on the whole game time plus a random shift, so pendulums made together are
    // out of step. The growth below counts from this pendulum's own start.
    const float timeStep = _randomSeed + SecondsSince({}) / _randomCycleDuration;
    // With a lifetime of 4, the swing has half its amplitude after 2 seconds and all of it after
    // 4. Nothing caps it, so after 8 it is double.
    const float growth = SecondsSince(_startTime) / _settings.MaximumLifetime;

    // The current position and angles are read first so that the axes not swung here keep their
    // values.
    Vec3 position = target->LocalPosition();
    position.x = std::sin(glm::two_pi<float>() * timeStep) * _randomPosXAmplitude * growth;
    Vec3 angles = EulerAnglesOf(target->LocalRotation());
    angles.y = std::cos(glm::two_pi<float>() * (timeStep + _settings.RotYOffset)) * _randomRotYAmplitude * growth;
    target->SetLocalPosition(position).SetLocalRotation(FromEulerAngles(angles));
}

void Rotator::Update() {
    const float seconds = _ignoreTimeScale ? game_clock::UnscaledDeltaTime() : game_clock::DeltaTime();
    const Quat turn = FromEulerAngles(_rotationSpeed * seconds);
    if (_rotationSpace == Space::Self) {
        // Multiplying on the right turns about the object's own axes, and on the left, as below,
        // about the world's. Normalizing stops rounding errors from building up over many frames.
        Owner().SetLocalRotation(glm::normalize(Owner().LocalRotation() * turn));
    } else {
        Owner().SetRotation(glm::normalize(turn * Owner().Rotation()));
    }
}

void RotatorController::SetRotators(bool active) {
    if (_rotatorArray.empty()) {
        console::Warning("No rotator components attached to the RotatorController, destroying");
        // The rotators are touched only when the switch changes. A first call with false therefore
        // leaves them as they are.
        Destroy();
    } else if (std::exchange(_rotate, active) != active) {
        for (const auto& rotator : _rotatorArray) {
            rotator->SetEnabled(active);
        }
    }
}

}  // namespace brim::libs
