#pragma once

#include "frame/view.h"

namespace brim::hud {

// The overlay that covers the game, and takes all input, while something loads.
class ILoadingScreenView : public virtual frame::IAnimatedView {
public:
    // From the start of a show to the start of a hide.
    virtual bool IsShown() const = 0;
};

}  // namespace brim::hud
