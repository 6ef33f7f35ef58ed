/*
 * Holds planned notifications by id and polls them once a second, showing at most one per poll,
 * lowest id first; the others stay due for a later poll, as they do while the game has the focus.
 */
#include "platform/notification_center.h"

#include "engine/runtime.h"
#include "platform/system_notice.h"

namespace brim::platform {

int NotificationCenter::Send(Notification notification) {
    if (!_channels.contains(notification.Channel)) {
        throw ArgumentException("Unknown notification channel " + notification.Channel);
    }
    _planned[++_lastId] = std::move(notification);
    // Fire times follow the calendar, which may jump, so they are polled.
    _timer.Every(TimeSpan::FromSeconds(1), [this] { ShowFirstDue(); });
    return _lastId;
}

void NotificationCenter::CancelAll() {
    _planned.clear();
    _timer.Stop();
}

void NotificationCenter::ShowFirstDue() {
    const auto now = DateTime::Now();
    const auto due = std::ranges::find_if(_planned, [now](const auto& entry) { return entry.second.FireTime <= now; });
    if (due == _planned.end() || Runtime::Current().HasFocus()) {
        return;
    }
    // A copy, since the entry is erased or rescheduled before the listeners hear of it.
    const auto [id, notification] = *due;
    if (const auto interval = notification.RepeatInterval.value_or(TimeSpan()).Ticks(); interval > 0) {
        // Missed repeats are skipped. Due at 0 s, repeating every 10 s and polled at 25 s: 25 / 10
        // + 1 = 3, so the next is at 30 s. Polled at exactly 20 s it is 30 s as well, not 20 s
        // again.
        const auto periods = (now - notification.FireTime).Ticks() / interval + 1;
        due->second.FireTime = notification.FireTime + TimeSpan::FromTicks(periods * interval);
    } else {
        _planned.erase(due);
    }
    ShowSystemNotice(notification.Title, notification.Text);
    NotificationReceived(id, notification);
}

}  // namespace brim::platform
