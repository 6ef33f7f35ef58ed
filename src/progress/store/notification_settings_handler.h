#pragma once

#include "engine/core/event.h"

namespace brim::progress {

// The player's switch for notifications.
class INotificationSettingsHandler {
public:
    virtual ~INotificationSettingsHandler() = default;

    virtual bool IsNotificationsEnabled() const = 0;
    virtual void SetNotificationsState(bool isEnabled) = 0;

    // Raised by every set, whether it changed anything or not.
    Event<bool> StateChanged;
};

}  // namespace brim::progress
