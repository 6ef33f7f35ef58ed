/*
 * Declares two implementations of one scheduling interface. The Android one shares ownership of
 * the platform's notification center, while the stub accepts the same calls and does nothing, so
 * that callers need no check for the platform.
 */
#pragma once

#include "engine/core/object.h"
#include "services/notifications/notification_contract.h"

namespace brim::platform {
class NotificationCenter;
}

namespace brim::services {

// Plans the reminders on the platform's one channel.
class AndroidNotificationProcessor final : public Object, public INotificationProcessor {
public:
    static constexpr auto DefaultChannelId = "com.default.play";

    explicit AndroidNotificationProcessor(std::shared_ptr<platform::NotificationCenter> center);

    std::vector<int> ScheduleNotifications(const std::vector<ScheduledNotification>& scheduledNotifications) override;
    void CancelNotifications() override;
    void CancelNotifications(const std::vector<int>& ids) override;

private:
    std::shared_ptr<platform::NotificationCenter> _center;
};

// For a platform without notifications.
class NotificationProcessorStub final : public INotificationProcessor {
public:
    // The empty list tells the caller that nothing was scheduled, so it has no ids to cancel
    // later.
    std::vector<int> ScheduleNotifications(const std::vector<ScheduledNotification>&) override { return {}; }
    void CancelNotifications() override {}
    void CancelNotifications(const std::vector<int>&) override {}
};

}  // namespace brim::services
