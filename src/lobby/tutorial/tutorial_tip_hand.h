#pragma once

#include "engine/anim/tween.h"
#include "engine/async/routine.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"

namespace brim::lobby {

enum class HandTipType { Point, Swipe };

// A hand that points at a place or swipes over it, until the map is panned. It starts out hidden.
class TutorialTipHand final : public Component {
public:
    // The fingertip goes to position + offset, in the world. At angle 0 the finger points up.
    void SetTipOn(Vec3 position, float angle, Vec3 offset, HandTipType type);
    void SetTipOff();
    void SetTipActive(bool isActive) { Owner().SetActive(isActive); }

protected:
    void Build(ui::Node& root) override;

private:
    void Animate(HandTipType type);
    Routine HideWhenPanned();

    std::shared_ptr<ui::Node> _hand;
    Tween _gesture;
    RoutineHandle _panningRoutineCheck;
};

}  // namespace brim::lobby
