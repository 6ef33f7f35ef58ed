#pragma once

#include <functional>

#include "engine/scene/scene_object.h"

namespace brim::lobby {

class TutorialTipHand;

// An overlay that takes the player's presses, everywhere or nearly so. It stays as the last call left it.
class IScreenBlocker {
public:
    virtual ~IScreenBlocker() = default;

    virtual TutorialTipHand& TutorialHand() const = 0;

    virtual void SetBlockerOff() = 0;
    virtual void SetBlockerOn() = 0;  // Shows the hand, and blocks no more than the top bar.
    virtual void BlockEverything() = 0;
    virtual void BlockScreen() = 0;  // Everything, and the hand goes too.
    virtual void BlockTopBar() = 0;

    // Only that rectangle can be pressed, and the press runs the action in place of whatever lies there.
    virtual void BlockAllElse(ui::Node& uiPressable, std::function<void()> onFakeButtonPress) = 0;
};

}  // namespace brim::lobby
