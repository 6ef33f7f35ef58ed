#pragma once

#include <string>
#include <vector>

#include "engine/input/input.h"
#include "frame/controllers/controller.h"

namespace brim::hud {

enum class SwipeDirection { None, Up, UpRight, Right, DownRight, Down, DownLeft, Left, UpLeft };

constexpr auto EnumEntries(SwipeDirection) {
    using enum SwipeDirection;
    return std::to_array<EnumEntry>({{None, "None"},
                                     {Up, "Up"},
                                     {UpRight, "UpRight"},
                                     {Right, "Right"},
                                     {DownRight, "DownRight"},
                                     {Down, "Down"},
                                     {DownLeft, "DownLeft"},
                                     {Left, "Left"},
                                     {UpLeft, "UpLeft"}});
}

// One gesture, in screen pixels and seconds of game time.
struct SwipeAction {
    std::string ToString() const;

    SwipeDirection direction = SwipeDirection::None;
    Vec2 rawDirection;
    Vec2 startPosition;
    Vec2 endPosition;
    float startTime = 0;
    float endTime = 0;
    float duration = 0;
    bool longPress = false;
    float distance = 0;
    float longestDistance = 0;
};

namespace InputHelper {
inline std::vector<input::Touch> GetTouches() {
    return input::Touches();
}
}  // namespace InputHelper

// Tells the first touch's taps, swipes and long presses apart. A long press is followed, on release, by a tap.
class SwipeTapDetectBehaviour : public Component {
public:
    Event<const SwipeAction&> OnSwipe;
    Event<> OnTapped;
    Event<const SwipeAction&> OnLongPress;

    float minSwipeLength = 100;
    float longPressDuration = 0.5f;

protected:
    void Update() override;

private:
    void Follow(Vec2 position);

    std::optional<SwipeAction> _gesture;
};

struct SwipeDetectedEvent : frame::ControllerEvent {
    explicit SwipeDetectedEvent(const hud::SwipeAction& action) : SwipeAction(action) {}

    hud::SwipeAction SwipeAction;
};

struct SingleTapEvent : frame::ControllerEvent {};

// Bubbles each swipe and each tap, for as long as it runs.
class SwipeTapDetectController final : public frame::ControllerBase {
protected:
    void OnStart() override;
    void OnStop() override;

private:
    std::shared_ptr<SwipeTapDetectBehaviour> _swipeTapDetectBehaviour;
};

}  // namespace brim::hud
