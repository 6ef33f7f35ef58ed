#pragma once

#include "frame/local_storage.h"
#include "progress/store/notification_settings_handler.h"

namespace brim::progress {

// Keeps the notifications switch on the device. It is on until the player turns it off.
class GameSettingsHandler : public Object, public progress::INotificationSettingsHandler {
public:
    static constexpr char NotificationDisabled[] = "GameSettings_NotificationDisabled";

    explicit GameSettingsHandler(std::shared_ptr<frame::ILocalStorage> localStorage)
        : _localStorage(std::move(localStorage)), _isEnabled(!_localStorage->GetData<bool>(NotificationDisabled)) {}

    bool IsNotificationsEnabled() const override { return _isEnabled; }

    void SetNotificationsState(bool isEnabled) override {
        _isEnabled = isEnabled;
        _localStorage->SetData(NotificationDisabled, !isEnabled);
        StateChanged(isEnabled);
    }

private:
    std::shared_ptr<frame::ILocalStorage> _localStorage;
    bool _isEnabled;
};

}  // namespace brim::progress
