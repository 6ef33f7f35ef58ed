#pragma once

#include "frame/view.h"

namespace brim::hud {

// The overlay that covers the game, and takes all input, while something loads.
class ILoadingScreenView : public virtual frame::IAnimatedView {
public:
    // From the start of a show to the start of a hide.
    virtual bool IsShown() const = 0;
    // From the start of a show to the end of a hide: while it fades out it still covers what is behind it.
    virtual bool IsCovering() const = 0;
};

}  // namespace brim::hud
