#pragma once

#include <cstdint>
#include <string>

#include "frame/view.h"

namespace brim::tiles {

class IShareTileButton : public virtual frame::IAnimatedView {
public:
    virtual void SetIsInteractable(bool isInteractable) = 0;

    // Above 0 the button shows the prize in place of its caption.
    virtual void SetShareReward(std::int64_t coins) = 0;

    Event<> Clicked;
};

class IPhotoshootHelper {
public:
    virtual ~IPhotoshootHelper() = default;

    // Writes a picture of the screen and gives its full path. Throws when it cannot.
    virtual std::string SavePhotoForSharing() = 0;
};

}  // namespace brim::tiles
