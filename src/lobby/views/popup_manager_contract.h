#pragma once

#include "engine/core/core.h"

namespace brim::lobby {

// The dimmed backdrop behind the lobby's popups.
class IPopupManager {
public:
    virtual ~IPopupManager() = default;
    virtual void SetFadeActive(bool isActive) = 0;
};

}  // namespace brim::lobby
