#pragma once

#include <functional>

#include "engine/scene/scene_object.h"

namespace brim::lobby {

class TutorialTipHand;

// The overlay that keeps the player's presses from all of the screen, or from all but a part.
class IScreenBlocker {
public:
    virtual ~IScreenBlocker() = default;

    virtual TutorialTipHand& TutorialHand() const = 0;

    virtual void SetBlockerOff() = 0;
    virtual void SetBlockerOn() = 0;
    virtual void BlockEverything() = 0;

    // BlockEverything, and the hand goes too.
    virtual void BlockScreen() = 0;
    virtual void BlockTopBar() = 0;

    // Leaves one rectangle open. With an action, a press there runs that in place of the element's own handler.
    virtual void BlockAllElse(const ui::Node& uiPressable, std::function<void()> onFakeButtonPress) = 0;
};

}  // namespace brim::lobby
