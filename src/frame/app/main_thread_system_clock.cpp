/*
 * Derives its steps from real time rather than from timer ticks: the timer merely prompts CatchUp,
 * which compares the counted time with the clock.
 */
#include "frame/app/main_thread_system_clock.h"

#include "engine/async/main_thread.h"
#include "engine/core/console.h"
#include "engine/time/clock.h"
#include "frame/tools/action_extensions.h"

namespace brim::frame {

MainThreadSystemClock::MainThreadSystemClock(std::uint16_t intervalMs)
    : _interval(TimeSpan::FromMilliseconds(intervalMs)) {
    // With a zero step _timeSpan would never grow, and the loop in CatchUp would not end.
    if (intervalMs == 0) {
        throw ArgumentOutOfRangeException("intervalMs");
    }
}

void MainThreadSystemClock::StartStopWatch() {
    if (_released) {
        return;
    }
    _startedAt = game_clock::RealTime();
    _timeSpan = {};
    _systemTimer.Every(_interval, [this] { CatchUp(); });
    SafeInvoke(OnUpdated, _timeSpan);
}

void MainThreadSystemClock::Stop() {
    _systemTimer.Stop();
    SafeInvoke(OnStopped, _timeSpan);
}

void MainThreadSystemClock::Release() {
    _released = true;
    _systemTimer.Stop();
}

void MainThreadSystemClock::Post(std::function<void()> action) {
    if (action) {
        main_thread::IsCurrent() ? console::Guarded(action) : main_thread::Post(std::move(action));
    }
}

void MainThreadSystemClock::CatchUp() {
    // A subscriber may stop, restart or destroy the clock.
    const ObjectWatch self(*this);
    // With a step of 100 ms, a first call 350 ms after the start tells 100, 200 and 300. The other
    // 50 ms count towards the next step, so delays do not add up.
    while (self.Lock() && IsStarted() && _startedAt + _timeSpan + _interval <= game_clock::RealTime()) {
        _timeSpan += _interval;
        SafeInvoke(OnUpdated, _timeSpan);
    }
}

}  // namespace brim::frame
