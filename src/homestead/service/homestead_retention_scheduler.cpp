/*
 * Turns the configured messages into dated notifications, starting from the quest's current day
 * and going to the end of the list. Messages within the quest's length are shown once, and those
 * beyond it repeat as a cycle.
 */
#include "homestead/service/homestead_retention_scheduler.h"

#include <algorithm>

namespace brim::homestead {

void HomesteadNotificationConfig::Fields(FieldList& fields) {
    fields("QuestId", QuestId);
    fields("Priority", Priority);
    fields("TimeInHoursToShow", TimeInHoursToShow);
    fields("Messages", Messages);
}

std::vector<services::ScheduledNotification> HomesteadRetentionLocalNotificationScheduler::GetNotifications() {
    const auto now = DateTime::Now();
    const auto quest = _service->GetQuest();
    const int dayIndex = (now.Date() - quest->StartDate.Date()).Days();
    Log().TraceFormat("Days count feature is active: {0}", dayIndex);

    const auto messages = Messages();
    const int count = std::ssize(messages);
    // With 10 messages and a 7-day quest this is 7: messages 0 to 6 are daily and 7 to 9 form the
    // cycle.
    const int dailyCount = std::clamp((quest->EndDate - quest->StartDate).Days(), 0, count);
    std::vector<services::ScheduledNotification> planned;
    auto time = now.Date() + TimeForMessage();
    for (int i = std::clamp(dayIndex, 0, dailyCount); i < count; ++i, time = time.AddDays(1)) {
        Log().TraceFormat("Time to show message: {0}, message text: {1}", time.ToString(), messages[i].Message);
        services::ScheduledNotification notification({messages[i].Title, messages[i].Message}, time);
        // Those three repeat every 3 days, one day apart, so one is shown each day. The interval
        // is at least 1, as i is below count.
        if (i >= dailyCount) {
            notification.SetRepeatInterval(TimeSpan::FromDays(count - dailyCount));
        }
        // Drops a single reminder whose hour has passed today; a repeating one still has later
        // showings.
        if (notification.IsRepeated || time >= now) {
            planned.push_back(notification);
        }
    }
    return planned;
}

}  // namespace brim::homestead
