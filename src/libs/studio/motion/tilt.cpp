/*
 * Tilts objects by setting their local rotation, from a given share, along a timed curve or as a
 * random shake. TilterController passes one share to several Tilters, which apply it in their next
 * Update. TilterAnimator runs from Play until its timer is used up. CameraShake remembers the
 * rotation it started from, jolts around it, and puts it back in Stop.
 */
#include "libs/studio/motion/tilt.h"

#include "engine/core/console.h"
#include "engine/core/random.h"
#include "engine/space/geometry.h"
#include "engine/time/clock.h"

namespace brim::libs {

void Tilter::Tilt(float percentage) {
    // The share runs from one extreme to the other, with 0.5 as level: for a maximum of 10
    // degrees, 0.75 gives 5.
    _angles = glm::mix(-_maxAngles, _maxAngles, std::clamp(percentage, 0.0f, 1.0f));
}

void Tilter::Update() {
    Owner().SetLocalRotation(FromEulerAngles(_angles));
}

void TilterController::Tilt(float percentage) {
    if (_tilterArray.empty()) {
        console::Warning("No tilter components attached to the TilterController, destroying");
        Destroy();
    }
    for (const auto& tilter : _tilterArray) {
        tilter->Tilt(percentage);
    }
}

void TilterAnimator::Play(float magnitude) {
    if (_animationDuration == 0) {
        console::Warning("Cannot play thea animation since the duration provided is 0f");
        return;
    }
    // Calling Play during a run starts the curve again with the new magnitude.
    _animationTimer = _animationDuration;
    _magnitude = magnitude;
    _isPlaying = true;
}

void TilterAnimator::UpdateTimer() {
    _animationTimer -= game_clock::DeltaTime();
    // Update still sets a rotation after the flag drops here, so the last pose comes from the end
    // of the curve.
    _isPlaying = _isPlaying && _animationTimer > 0;
}

void TilterAnimator::Update() {
    if (_isPlaying) {
        UpdateTimer();
        // The timer counts down but the curve runs forward: 0.2 left of 0.5 seconds is progress
        // 0.6.
        const float share = _animationCurve((_animationDuration - _animationTimer) / _animationDuration);
        Owner().SetLocalRotation(FromEulerAngles(share * _maxTilt * _magnitude));
    }
}

void CameraShake::Shake(float shakeIntensity, float shakeDecay) {
    // A shake already under way is not replaced, not even by a stronger one.
    if (shakeDecay > 0 && shakeIntensity > 0 && !IsShaking()) {
        // An origin that is still held is kept, because the present rotation may be a jolted one.
        _originRotation = _originRotation.value_or(Owner().LocalRotation());
        _shakeDecay = shakeDecay;
        _shakeIntensity = shakeIntensity;
        SetEnabled(true);
    }
}

void CameraShake::ShakeByDistance(const SceneObject* shakeSource, const SceneObject* shakeListener, float maxShakeForce,
                                  float maxShakeDistance, float shakeDecay) {
    if (shakeSource && shakeListener) {
        const Vec3 apart = shakeSource->Position() - shakeListener->Position();
        // Height is ignored and the force falls off evenly. With force 0.5 and range 20, a source
        // 5 away gives 15 * 0.5 / 20 = 0.375. Beyond the range the result is negative, and Shake
        // ignores it.
        Shake((maxShakeDistance - std::hypot(apart.x, apart.z)) * maxShakeForce / maxShakeDistance, shakeDecay);
    }
}

void CameraShake::Stop() {
    _shakeDecay = 0;
    _shakeIntensity = 0;
    // Taking the origin out lets the next shake record a fresh one, and a Stop without an origin
    // leaves the rotation alone.
    if (const auto origin = std::exchange(_originRotation, std::nullopt)) {
        Owner().SetLocalRotation(*origin);
    }
    SetEnabled(false);
}

void CameraShake::Update() {
    if (!IsShaking()) {
        Stop();
        return;
    }
    // Each jolt starts from the origin and not from the last jolt, so the view cannot wander off.
    Quat jolted = *_originRotation;
    for (float* part : {&jolted.x, &jolted.y, &jolted.z, &jolted.w}) {
        *part += random::Range(-_shakeIntensity, _shakeIntensity) * 0.2f;
    }
    // Changing the four parts separately breaks the unit length that a rotation needs.
    Owner().SetLocalRotation(glm::normalize(jolted));
    // The decay is per update, not per second: an intensity of 0.3 with a decay of 0.002 lasts
    // about 150 updates.
    _shakeIntensity -= _shakeDecay;
}

}  // namespace brim::libs
