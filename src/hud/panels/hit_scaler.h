/*
 * Gives its object a short bump: Hit sets it to 1.1 times its base scale at once and lets it
 * shrink back within 0.1 seconds, by the default values.
 */
#pragma once

#include <cmath>
#include <numbers>

#include "engine/anim/tween.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"

namespace brim::hud {

// Makes its object jump in size and settle again.
class HitScaler final : public Component {
public:
    void Hit(float /*force*/ = 1) {
        // Stops a bump that is still running, along with the object's other tweens, so that two do
        // not pull at the scale.
        tween::KillAll(Owner());
        Owner().SetLocalScale(baseScale * hitSize);
        // Only the base's x is the target, which suits an object scaled evenly on its axes.
        tween::ScaleTo(Owner(), baseScale.x, animationTime, useCustomCurve ? customCurve : OutSine);
    }

    Vec3 baseScale{1};
    Ease customCurve;
    bool useCustomCurve = false;
    float animationTime = 0.1f;
    float hitSize = 1.1f;

protected:
    void Awake() override { baseScale = Owner().LocalScale(); }

private:
    static float OutSine(float t) { return std::sin(t * std::numbers::pi_v<float> / 2); }
};

}  // namespace brim::hud
