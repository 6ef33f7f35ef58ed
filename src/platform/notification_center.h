#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/core/event.h"
#include "engine/time/date_time.h"
#include "engine/time/timer.h"

namespace brim::platform {

struct NotificationChannel {
    enum class Importance { None = 0, Low = 2, Default = 3, High = 4 };

    std::string Id;
    std::string Title;
    std::string Description;
    Importance Level = Importance::Default;
};

struct Notification {
    std::string Title;
    std::string Text;
    DateTime FireTime;  // Local.
    std::string SmallIcon;
    std::optional<TimeSpan> RepeatInterval;
    std::string Channel;
};

// Stands in for the phone's local notifications. One that falls due while the game runs without the focus is shown
// as a banner. The plan ends with the process: none is delivered after the game has quit.
class NotificationCenter {
public:
    void RegisterChannel(const NotificationChannel& channel) { _channels[channel.Id] = channel; }
    // Gives its id. Throws ArgumentException for a channel that was never registered.
    int Send(Notification notification);
    void Cancel(int id) { _planned.erase(id); }
    void CancelAll();

    const std::map<int, Notification>& Planned() const { return _planned; }

    Event<int, const Notification&> NotificationReceived;

private:
    void ShowFirstDue();

    std::map<std::string, NotificationChannel> _channels;
    std::map<int, Notification> _planned;
    int _lastId = 0;
    Timer _timer;
};

}  // namespace brim::platform
