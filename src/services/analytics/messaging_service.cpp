/*
 * Passes the player's identity and push choice to the messaging SDK whenever the session or the
 * setting changes.
 */
#include "services/analytics/messaging_service.h"

#include "net/account/game_session.h"
#include "platform/device.h"
#include "platform/messaging_sdk.h"
#include "progress/store/notification_settings_handler.h"

namespace brim::services {

Task<> BrazeService::Initialize(std::stop_token) {
    _gameSession->SessionUpdated.Add(this, &BrazeService::IdentifyPlayer);
    _notificationSettings->StateChanged.Add(this, &BrazeService::SetNotificationState);
    return CompletedTask();
}

void BrazeService::SetNotificationState(bool state) {
    _sdk->SetPushSubscription(state);
}

void BrazeService::IdentifyPlayer() {
    _sdk->ChangeUser(_gameSession->UserId().value_or(platform::Device::Current().UniqueIdentifier()));
    // The setting is sent again after each change of user, so that the new user gets the current
    // choice.
    SetNotificationState(_notificationSettings->IsNotificationsEnabled());
}

}  // namespace brim::services
