#pragma once

#include <string>
#include <vector>

#include "engine/time/date_time.h"
#include "frame/service.h"

namespace brim::services {

struct LocalNotificationMessage {
    std::string Title;
    std::string Message;
    int Id = 0;
};

// A reminder, and the local time at which to show it.
class ScheduledNotification {
public:
    ScheduledNotification(LocalNotificationMessage message, DateTime time)
        : Message(std::move(message)), Time(time.ToLocalTime()) {}

    TimeSpan RepeatInterval() const { return _repeatInterval; }
    void SetRepeatInterval(TimeSpan interval) {
        _repeatInterval = interval;
        IsRepeated = interval > TimeSpan();
    }

    std::string ToString() const {
        return "Local notification: LocalNotificationMessage, starting time: " + Time.ToString();
    }

    LocalNotificationMessage Message;
    DateTime Time;
    bool IsRepeated = false;

private:
    TimeSpan _repeatInterval;
};

// One source of reminders. Of the active sources of one type, only that of the highest priority is asked.
class ILocalNotificationScheduler {
public:
    virtual ~ILocalNotificationScheduler() = default;

    virtual bool IsActive() const = 0;
    virtual int Type() const = 0;
    virtual int Priority() const = 0;
    virtual std::vector<ScheduledNotification> GetNotifications() = 0;
};

// The platform's end.
class INotificationProcessor {
public:
    virtual ~INotificationProcessor() = default;

    // Gives their ids, in the same order.
    virtual std::vector<int> ScheduleNotifications(
        const std::vector<ScheduledNotification>& scheduledNotifications) = 0;
    virtual void CancelNotifications() = 0;
    virtual void CancelNotifications(const std::vector<int>& ids) = 0;
};

class ILocalNotificationsService : public virtual frame::IGameService {
public:
    virtual void Dispose() = 0;
};

}  // namespace brim::services
