#pragma once

#include "engine/core/core.h"

namespace brim::hud {

// The dimmed backdrop behind the lobby's popups.
class IPopupManager {
public:
    virtual ~IPopupManager() = default;
    virtual void SetFadeActive(bool isActive) = 0;
};

}  // namespace brim::hud
