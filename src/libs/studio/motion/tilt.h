#pragma once

#include "engine/anim/curve.h"
#include "frame/scene/scene_singleton.h"

// Components that lean an object when told to. Angles are degrees about x, y and z.
namespace brim::libs {

// Holds its object at a tilt between minus and plus its greatest angles.
class Tilter : public Component {
public:
    explicit Tilter(Vec3 maxAngles) : _maxAngles(maxAngles) {}

    // From 0 to 1; a half is level.
    void Tilt(float percentage);

protected:
    void Update() override;

private:
    Vec3 _maxAngles;
    Vec3 _angles;
};

// Tilts several at once.
class TilterController : public Component {
public:
    explicit TilterController(std::vector<std::shared_ptr<Tilter>> tilters) : _tilterArray(std::move(tilters)) {}

    void Tilt(float percentage);

private:
    std::vector<std::shared_ptr<Tilter>> _tilterArray;
};

// Tilts its object along a curve, once for each Play.
class TilterAnimator : public Component {
public:
    TilterAnimator(Curve curve, float duration, Vec3 maxTilt)
        : _animationCurve(std::move(curve)), _animationDuration(duration), _maxTilt(maxTilt) {}

    void Play(float magnitude);
    void UpdateTimer();

protected:
    void Update() override;

private:
    Curve _animationCurve;
    float _animationDuration;
    Vec3 _maxTilt;
    bool _isPlaying = false;
    float _animationTimer = 0;
    float _magnitude = 0;
};

// Jolts its object's rotation at random, less with each frame, and puts it back afterwards.
class CameraShake : public frame::SceneSingleton<CameraShake> {
public:
    static constexpr float kDefaultDecay = 0.008f;

    // Ignored while a shake runs. The decay is what the intensity loses each frame.
    void Shake(float shakeIntensity = 0.3f, float shakeDecay = kDefaultDecay);

    // The force fades to nothing at that distance along the ground.
    void ShakeByDistance(const SceneObject* shakeSource, const SceneObject* shakeListener, float maxShakeForce,
                         float maxShakeDistance, float shakeDecay = kDefaultDecay);

    void Stop();
    bool IsShaking() const { return _shakeIntensity > 0; }

protected:
    void InternalInit() override { SetEnabled(false); }
    void InternalOnDestroy() override {}
    void Update() override;

private:
    std::optional<Quat> _originRotation;  // Held for as long as the rotation is disturbed.
    float _shakeDecay = 0;
    float _shakeIntensity = 0;
};

}  // namespace brim::libs
