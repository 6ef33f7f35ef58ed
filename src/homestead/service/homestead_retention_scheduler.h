/*
 * Reminds the player of one configured quest through local notifications. The config names the
 * quest, the hour and the texts, and the service tells whether that quest is running and when it
 * starts and ends. GetNotifications reads the quest without a check of its own, so IsActive has to
 * be true first.
 */
#pragma once

#include "homestead/service/homestead_service_contract.h"
#include "services/notifications/local_notification_scheduler_base.h"

namespace brim::homestead {

// From "settings/homestead_notifications".
struct HomesteadNotificationConfig {
    // Must equal the running quest's Id, or this scheduler stays inactive.
    int QuestId = 0;
    int Priority = 0;
    // Counted from midnight of the day: 18 plans the reminder for 18:00.
    int TimeInHoursToShow = 0;
    std::vector<services::NotificationMessage> Messages;  // One for each day of the quest, then a cycle.

    void Fields(FieldList& fields);
};

// Plans one reminder a day while the quest runs, and a repeating few for after it.
class HomesteadRetentionLocalNotificationScheduler : public services::LocalNotificationSchedulerBase {
public:
    HomesteadRetentionLocalNotificationScheduler(
        std::shared_ptr<services::ILocalNotificationMessagesProvider> messagesProvider,
        std::shared_ptr<frame::ILocalStorage> storage, std::shared_ptr<progress::IUserModel> userModel,
        std::shared_ptr<IHomesteadService> service, std::shared_ptr<const HomesteadNotificationConfig> config)
        : LocalNotificationSchedulerBase(std::move(messagesProvider), std::move(storage), std::move(userModel)),
          _service(std::move(service)),
          _config(std::move(config)) {}

    // InProgress has to be tested first, because GetQuest throws when the campaign is not active.
    bool IsActive() const override { return _service->InProgress() && _service->GetQuest()->Id == _config->QuestId; }
    int Priority() const override { return _config->Priority; }
    std::vector<services::ScheduledNotification> GetNotifications() override;

private:
    services::LocalNotificationType NotificationType() const override {
        return services::LocalNotificationType::Retention;
    }
    std::vector<services::NotificationMessage> Messages() const override { return _config->Messages; }
    // An offset within a day, which GetNotifications adds to today's date.
    TimeSpan TimeForMessage() const { return TimeSpan::FromHours(_config->TimeInHoursToShow); }

    std::shared_ptr<IHomesteadService> _service;
    std::shared_ptr<const HomesteadNotificationConfig> _config;
};

}  // namespace brim::homestead
