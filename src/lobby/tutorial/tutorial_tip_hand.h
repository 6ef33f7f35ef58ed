#pragma once

#include "engine/anim/animator.h"
#include "engine/scene/scene_object.h"

namespace brim::lobby {

enum class HandTipType { Point, Swipe };

// How the hand stands to what it shows. At 0 degrees its finger points up; the offset is in world units.
struct HandPose {
    float Angle = 180;
    Vec3 Offset;
    HandTipType Type = HandTipType::Point;
};

// The hand that shows where to tap or to slide, until the map is panned. It starts out hidden.
class TutorialTipHand : public Component {
public:
    void SetTipOn(Vec3 position, float angle, Vec3 offset, HandTipType type);

    // The same for the middle of an object, which it then follows for as long as that is showing.
    void SetTipOn(SceneObject& target, const HandPose& pose);

    void SetTipOff() { SetTipActive(false); }
    void SetTipActive(bool isActive) { Owner().SetActive(isActive); }

protected:
    void Build(ui::Node& root) override;
    void LateUpdate() override;

private:
    std::shared_ptr<Animator> _animator;
    std::shared_ptr<SceneObject> _target;
    Vec3 _offset;
};

}  // namespace brim::lobby
