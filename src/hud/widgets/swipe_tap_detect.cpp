/*
 * Follows the first touch as one gesture record and sorts it into a tap, a swipe or a long press.
 * The behaviour opens the record when the touch begins, refreshes it each frame through Follow,
 * and closes it on release; a long press is raised earlier, while the finger is still down. The
 * controller owns the behaviour's object from start to stop, and passes its swipes and taps on as
 * bubbling events.
 */
#include "hud/widgets/swipe_tap_detect.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/scene/scenes.h"
#include "engine/time/clock.h"

namespace brim::hud {
namespace {

float Now() {
    return static_cast<float>(game_clock::GameTime().TotalSeconds());
}

// Exactly straight down has no direction.
SwipeDirection DirectionOf(Vec2 way) {
    if (way.x == 0 && way.y < 0) {
        return SwipeDirection::None;
    }
    // The angle from straight up, 0 to 180 degrees, falls into sectors 0 to 4, each centred on its
    // direction. A way of (100, 100) is 45 degrees, so (45 + 22.5) / 45 gives sector 1, UpRight.
    // Leftward ways are mirrored: (-100, 100) gives 8 - 1 = 7, UpLeft. The remainder turns 8 back
    // into 0 for straight up.
    const int sector = static_cast<int>((glm::degrees(std::atan2(std::abs(way.x), way.y)) + 22.5f) / 45);
    const int clockwise = way.x > 0 ? sector : (8 - sector) % 8;
    return static_cast<SwipeDirection>(static_cast<int>(SwipeDirection::Up) + clockwise);
}

}  // namespace

std::string SwipeAction::ToString() const {
    const auto text = [](Vec2 v) { return fmt::format("({:.1f}, {:.1f})", v.x, v.y); };
    return fmt::format("[SwipeAction: {0}, From {1}, To {2}, Delta {3}, Time {4:.2f}s]", NameOf(direction),
                       text(startPosition), text(endPosition), text(rawDirection), duration);
}

void SwipeTapDetectBehaviour::Update() {
    const auto touches = InputHelper::GetTouches();
    if (!touches.empty() && touches.front().Phase == input::TouchPhase::Began) {
        _gesture = {.startPosition = touches.front().Position, .startTime = Now()};
    }
    // A touch that was already down when this detector came is not its business.
    if (touches.empty() || !_gesture) {
        return;
    }
    Follow(touches.front().Position);
    if (touches.front().Phase == input::TouchPhase::Ended) {
        // The record is cleared before the handlers run, so the gesture is already over for them.
        const auto gesture = *std::exchange(_gesture, std::nullopt);
        // Distance is measured from start to end, so a finger that goes 150 pixels out and comes
        // back to within 20 still taps.
        gesture.distance < minSwipeLength || gesture.longPress ? OnTapped() : OnSwipe(gesture);
    } else if (!_gesture->longPress && _gesture->duration > longPressDuration &&
               _gesture->longestDistance < minSwipeLength) {
        // Set before the event, this keeps it from being raised again in later frames, and makes
        // the release count as a tap.
        _gesture->longPress = true;
        _gesture->direction = SwipeDirection::None;
        OnLongPress(*_gesture);
    }
}

void SwipeTapDetectBehaviour::Follow(Vec2 position) {
    auto& gesture = *_gesture;
    gesture.endPosition = position;
    gesture.endTime = Now();
    gesture.duration = gesture.endTime - gesture.startTime;
    gesture.rawDirection = position - gesture.startPosition;
    gesture.direction = DirectionOf(gesture.rawDirection);
    gesture.distance = glm::length(gesture.rawDirection);
    gesture.longestDistance = std::max(gesture.longestDistance, gesture.distance);
}

void SwipeTapDetectController::OnStart() {
    _swipeTapDetectBehaviour = Scenes::ActiveRoot().AddChild(ControllerName()).Add<SwipeTapDetectBehaviour>();
    _swipeTapDetectBehaviour->OnSwipe.Add(
        this, [this](const SwipeAction& swipe) { DispatchBubblingEvent(SwipeDetectedEvent(swipe)); });
    _swipeTapDetectBehaviour->OnTapped.Add(this, [this] { DispatchBubblingEvent(SingleTapEvent()); });
}

void SwipeTapDetectController::OnStop() {
    _swipeTapDetectBehaviour->SetEnabled(false);
    std::exchange(_swipeTapDetectBehaviour, nullptr)->Owner().Destroy();
}

}  // namespace brim::hud
