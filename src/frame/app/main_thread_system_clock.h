#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/event.h"
#include "engine/time/timer.h"

namespace brim::frame {

// Counts real time in fixed steps and tells each step on the main thread. Steps that fell while the main thread was
// held up follow one another as soon as it runs again. A subscriber's error is reported on the console, and stops
// neither the clock nor the subscribers after it.
class MainThreadSystemClock : public Object {
public:
    explicit MainThreadSystemClock(std::uint16_t intervalMs);

    bool IsStarted() const { return _systemTimer.IsRunning(); }

    // The steps counted so far, times their length.
    TimeSpan Value() const { return _timeSpan; }

    // Counts from zero, which is told at once.
    void StartStopWatch();
    void Stop();

    // Stops for good, without a word.
    void Release();

    // Runs an action at once on the main thread, and queues it from any other. Its error goes to the console.
    static void Post(std::function<void()> action);

    Event<TimeSpan> OnUpdated;
    Event<TimeSpan> OnStopped;

private:
    void CatchUp();

    TimeSpan _interval;
    Timer _systemTimer;
    TimeSpan _startedAt;
    TimeSpan _timeSpan;
    bool _released = false;
};

}  // namespace brim::frame
