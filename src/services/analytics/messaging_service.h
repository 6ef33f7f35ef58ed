/*
 * Declares the bridge between the game session, the notification setting and the
 * customer-messaging SDK. Initialize only subscribes and sends nothing; the player is identified
 * at the first session update after it, and the push choice goes along.
 */
#pragma once

#include <memory>

#include "engine/core/object.h"
#include "frame/service.h"

namespace brim::platform {
class MessagingSdk;
}
namespace brim::net {
class GameSession;
}

namespace brim::progress {
class INotificationSettingsHandler;
}

namespace brim::services {

class IBrazeService : public virtual frame::IService {
public:
    virtual void SetNotificationState(bool state) = 0;
};

// Tells the customer-messaging service who is playing, and whether they want push notifications.
class BrazeService final : public Object, public IBrazeService {
public:
    BrazeService(std::shared_ptr<net::GameSession> gameSession,
                 std::shared_ptr<progress::INotificationSettingsHandler> notificationSettings,
                 std::shared_ptr<platform::MessagingSdk> sdk)
        : _gameSession(std::move(gameSession)),
          _notificationSettings(std::move(notificationSettings)),
          _sdk(std::move(sdk)) {}

    Task<> Initialize(std::stop_token stopToken) override;
    void SetNotificationState(bool state) override;

private:
    // Uses the session's user id, or the device's unique identifier while the session has none.
    void IdentifyPlayer();

    std::shared_ptr<net::GameSession> _gameSession;
    std::shared_ptr<progress::INotificationSettingsHandler> _notificationSettings;
    std::shared_ptr<platform::MessagingSdk> _sdk;
};

}  // namespace brim::services
