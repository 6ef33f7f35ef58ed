#pragma once

#include <memory>
#include <optional>

#include "frame/logging/logger.h"
#include "services/notifications/notification_contract.h"
#include "services/notifications/notification_messages.h"

namespace brim::frame {
class ILocalStorage;
}
namespace brim::progress {
class IUserModel;
}

namespace brim::services {

// What the sources of reminders share: their texts, and the rule of one reminder of a kind a day.
class LocalNotificationSchedulerBase : public Object, public ILocalNotificationScheduler {
public:
    LocalNotificationSchedulerBase(std::shared_ptr<ILocalNotificationMessagesProvider> notificationMessagesProvider,
                                   std::shared_ptr<frame::ILocalStorage> localStorage,
                                   std::shared_ptr<progress::IUserModel> userModel);

    int Type() const final { return static_cast<int>(NotificationType()); }
    bool IsActive() const override { return true; }
    int Priority() const override { return 0; }

protected:
    virtual LocalNotificationType NotificationType() const = 0;
    virtual std::vector<NotificationMessage> Messages() const;

    frame::Logger Log() const;

    // False before the terms are accepted, and once the reminder planned today has fallen due.
    bool CheckIsNotificationAvailableToday() const;
    // Gives the next message of the rotation kept under that key, and notes `time` as today's reminder.
    // Without messages it does neither.
    std::optional<NotificationMessage> TakeTodaysMessage(const std::string& indexKey, DateTime time);

private:
    static constexpr auto LastMessageDateKeyFormat = "{0}_{1}";

    std::string TodaysKey() const;

    std::shared_ptr<ILocalNotificationMessagesProvider> _notificationMessagesProvider;
    std::shared_ptr<frame::ILocalStorage> _localStorage;
    std::shared_ptr<progress::IUserModel> _userModel;
};

}  // namespace brim::services
