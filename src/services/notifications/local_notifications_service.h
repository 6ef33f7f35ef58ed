/*
 * Declares the service that ties the application's focus events to the planning of reminders.
 * Initialize subscribes to the events and Dispose unsubscribes; between the two calls the service
 * runs by itself, and the saved ids link each plan to its later cancelling.
 */
#pragma once

#include "engine/core/object.h"
#include "services/notifications/notification_contract.h"

namespace brim::frame {
class ApplicationEvents;
class ILocalStorage;
}  // namespace brim::frame

namespace brim::progress {
class INotificationSettingsHandler;
}

namespace brim::services {

// Plans the reminders whenever the game is left or quit, and takes them all back when the player returns.
class LocalNotificationsService final : public Object, public ILocalNotificationsService {
public:
    // The ids of the planned reminders outlive the process under this key. If it changed, ids
    // saved before would no longer be found.
    static constexpr auto NotificationIdsKey = "LocalNotificationsService_NotificationIdsKey";

    LocalNotificationsService(std::shared_ptr<frame::ILocalStorage> localStorage,
                              std::shared_ptr<INotificationProcessor> notificationProcessor,
                              std::vector<std::shared_ptr<ILocalNotificationScheduler>> notificationSchedulers,
                              std::shared_ptr<progress::INotificationSettingsHandler> notificationSettings,
                              std::shared_ptr<frame::ApplicationEvents> applicationEvents);

    Task<> Initialize(std::stop_token stopToken) override;
    void Dispose() override;

private:
    // Handles both lost focus and quitting.
    void OnFocusLost();
    void OnFocusRestore();
    void ScheduleNotification();
    void CancelNotifications();
    // The pointers are borrowed from _notificationSchedulers and must not be deleted or kept
    // beyond it.
    std::vector<ILocalNotificationScheduler*> FilterSchedulers() const;

    std::shared_ptr<frame::ILocalStorage> _localStorage;
    std::shared_ptr<INotificationProcessor> _notificationProcessor;
    std::vector<std::shared_ptr<ILocalNotificationScheduler>> _notificationSchedulers;
    std::shared_ptr<progress::INotificationSettingsHandler> _notificationSettings;
    std::shared_ptr<frame::ApplicationEvents> _applicationEvents;
};

}  // namespace brim::services
