#include "lobby/tutorial/tutorial_tip_hand.h"

#include "engine/kit/kit.h"
#include "lobby/map/map_gestures.h"

namespace brim::lobby {

void TutorialTipHand::Build(ui::Node& root) {
    _hand = Shared(&kit::Icon(root, "hand", 190)->Owner().SetPivot({0.5f, 0.97f}));
    root.SetActive(false);
}

void TutorialTipHand::SetTipOn(Vec3 position, float angle, Vec3 offset, HandTipType type) {
    Owner().SetAngle(angle).SetPosition(position + offset).SetActive(true);
    Animate(type);
    _panningRoutineCheck.Stop();
    _panningRoutineCheck = StartRoutine(*this, HideWhenPanned());
}

void TutorialTipHand::SetTipOff() {
    SetTipActive(false);
    _gesture.Kill();
    _panningRoutineCheck.Stop();
}

void TutorialTipHand::Animate(HandTipType type) {
    const bool points = type == HandTipType::Point;
    const Vec2 reach = points ? Vec2(0, -55) : Vec2(260, -150);
    _gesture.Kill();
    _gesture = tween::Run(*_hand, points ? 0.45f : 0.9f, ease::InOutSine, [this, reach](float t) {
                   _hand->SetAnchoredPosition(reach * t);
               }).Loops(Tween::kForever, true);
}

Routine TutorialTipHand::HideWhenPanned() {
    while (!MapGestures::Current().IsPanning) {
        co_yield {};
    }
    SetTipOff();
}

}  // namespace brim::lobby
