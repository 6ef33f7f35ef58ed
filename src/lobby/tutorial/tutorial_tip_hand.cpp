/*
 * Points a looping hand at a place or an object. Either form of SetTipOn turns, moves and shows
 * the owner, then picks the animator state; the object form also stores a target and offset for
 * LateUpdate to follow. The states made in Build move only the inner icon, so tapping and sliding
 * do not disturb that placement.
 */
#include "lobby/tutorial/tutorial_tip_hand.h"

#include <algorithm>

#include "engine/anim/ease.h"
#include "engine/kit/kit.h"
#include "lobby/map/map_gestures.h"

namespace brim::lobby {
namespace {

constexpr float kHandSize = 200;
constexpr float kTapReach = 36;
constexpr Vec2 kSlide{-300, -173};  // Along a row of blocks.

}  // namespace

void TutorialTipHand::SetTipOn(Vec3 position, float angle, Vec3 offset, HandTipType type) {
    _target.reset();
    Owner().SetAngle(angle).SetPosition(position + offset).SetActive(true);
    _animator->Play(type == HandTipType::Point ? "Point" : "Swipe");
}

void TutorialTipHand::SetTipOn(SceneObject& target, const HandPose& pose) {
    SetTipOn({target.WorldRect().Center(), 0}, pose.Angle, pose.Offset, pose.Type);
    // Stored only now, because the overload called above clears the target.
    _target = Shared(&target);
    _offset = pose.Offset;
}

void TutorialTipHand::Build(ui::Node& root) {
    auto& hand = kit::Icon(root, "hand", kHandSize)->Owner();
    _animator = root.Add<Animator>();
    _animator->AddState("Point").Loops().Plays(0.9f, [&hand](float t) {
        hand.SetAlpha(1).SetAnchoredPosition({0, kTapReach * (ease::ThereAndBack(t) - 0.6f)});
    });
    // The fingertip starts on the target, and slides the same way on screen however the hand is turned.
    _animator->AddState("Swipe").Loops().Plays(1.5f, [&hand, &root](float t) {
        const Vec2 way = glm::inverse(root.LocalRotation()) * Vec3(kSlide * ease::InOutSine(t), 0);
        // Alpha passes 1 at t = 0.125, so the hand fades in over about the first 0.19 seconds of
        // each slide and out over the last.
        hand.SetAlpha(std::min(t, 1 - t) * 8).SetAnchoredPosition(way - Vec2(0, kHandSize / 2));
    });
    root.SetActive(false);
}

void TutorialTipHand::LateUpdate() {
    if (MapGestures::Current().IsPanning || (_target && !_target->ActiveInHierarchy())) {
        SetTipOff();
    } else if (_target) {
        Owner().SetPosition(Vec3(_target->WorldRect().Center(), 0) + _offset);
    }
}

}  // namespace brim::lobby
