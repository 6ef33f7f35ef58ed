/*
 * Runs two kinds of countdown as routines that compare a fixed date with the clock on every step,
 * so slow frames do not add up to drift. One ends and raises an event; the other repeats until its
 * owner stops it.
 */
#include "progress/manager/game_timer.h"

#include "frame/text/time_text.h"
#include "progress/manager/game_manager.h"

namespace brim::progress {

Routine GameTimer::UpdateTimerRoutine(DateTime nextUpdateDate, std::function<void(const std::string&)> updateTimer) {
    // A date already past skips the loop and raises TimerStopped on the first step.
    while (nextUpdateDate > DateTime::Now()) {
        updateTimer(frame::TimeSpanUtil::GetFormattedTime(nextUpdateDate - DateTime::Now()));
        co_yield nullptr;
    }
    TimerStopped();
}

Routine GameTimer::UpdateTimerByPeriodRoutine(DateTime nextUpdateDate, float period,
                                              std::function<void()> updateTimer) {
    if (nextUpdateDate.IsUnset()) {
        nextUpdateDate = DateTime::Now().AddHours(period);
    }
    while (true) {
        if (nextUpdateDate <= DateTime::Now()) {
            updateTimer();
            // Counted from now, not from the missed date: after three missed periods there is one
            // call, not three.
            nextUpdateDate = DateTime::Now().AddHours(period);
            if (const auto manager = GameManager::Instance()) {
                manager->UpdateLastAccumulationCoinsDate(nextUpdateDate);
            }
        }
        co_yield nullptr;
    }
}

}  // namespace brim::progress
