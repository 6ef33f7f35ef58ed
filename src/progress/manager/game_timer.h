#pragma once

#include "engine/async/routine.h"
#include "engine/core/event.h"
#include "engine/time/date_time.h"

namespace brim::progress {

// Countdowns that look at the clock once a frame.
class GameTimer : public Object {
public:
    // Hands over the time left as "hh:mm:ss" until the date comes, then raises TimerStopped.
    Routine UpdateTimerRoutine(DateTime nextUpdateDate, std::function<void(const std::string&)> updateTimer);

    // Calls back at the date and then every `period` hours, keeping the next date as that of the coin harvest.
    Routine UpdateTimerByPeriodRoutine(DateTime nextUpdateDate, float period, std::function<void()> updateTimer);

    Event<> TimerStopped;
};

}  // namespace brim::progress
