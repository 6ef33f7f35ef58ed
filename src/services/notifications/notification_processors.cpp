/*
 * Passes planned reminders to the platform's notification center and cancels them, one by one or
 * all at once. The constructor registers the single channel that the sent notifications use, and
 * also logs those that arrive.
 */
#include "services/notifications/notification_processors.h"

#include "frame/logging/logger.h"
#include "platform/notification_center.h"

namespace brim::services {
namespace {

const auto Log = frame::LogManager::GetLogger("AndroidNotificationProcessor");

void LogReceived(int id, const platform::Notification& notification) {
    Log.TraceFormat("Notification received : {}\n\n Notification received: \n .Title: {}\n .Body: {}\n .Channel: {}",
                    id, notification.Title, notification.Text, notification.Channel);
}

}  // namespace

AndroidNotificationProcessor::AndroidNotificationProcessor(std::shared_ptr<platform::NotificationCenter> center)
    : _center(std::move(center)) {
    Log.Info(fmt::format("Init notifications channel: {}", DefaultChannelId));
    // Must come before the first Send, since Android drops notifications for a channel it does not
    // know.
    _center->RegisterChannel({DefaultChannelId, "Default Channel", "Generic notifications",
                              platform::NotificationChannel::Importance::High});
    _center->NotificationReceived.Add(this, LogReceived);
}

std::vector<int> AndroidNotificationProcessor::ScheduleNotifications(
    const std::vector<ScheduledNotification>& scheduledNotifications) {
    std::vector<int> ids;
    for (const auto& scheduled : scheduledNotifications) {
        // Sends in the given order, so ids[i] belongs to scheduledNotifications[i]. A reminder
        // that does not repeat passes nullopt rather than a zero interval.
        ids.push_back(_center->Send({
            .Title = scheduled.Message.Title,
            .Text = scheduled.Message.Message,
            .FireTime = scheduled.Time,
            .SmallIcon = "icon_0",
            .RepeatInterval = scheduled.IsRepeated ? std::optional(scheduled.RepeatInterval()) : std::nullopt,
            .Channel = DefaultChannelId,
        }));
    }
    return ids;
}

// Needs no ids, so it also covers notifications whose ids were not kept.
void AndroidNotificationProcessor::CancelNotifications() {
    _center->CancelAll();
}

void AndroidNotificationProcessor::CancelNotifications(const std::vector<int>& ids) {
    for (const int id : ids) {
        _center->Cancel(id);
    }
}

}  // namespace brim::services
