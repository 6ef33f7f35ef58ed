#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <stop_token>

#include "engine/async/task.h"
#include "engine/time/time_span.h"

namespace brim::engine {

// Calls back on the main thread after a span of real time, once or again and again. It stops when it is destroyed,
// so a callback may capture the object that holds the timer.
class Timer {
public:
    void Once(TimeSpan delay, std::function<void()> callback);

    // Periods missed during one long frame give a single call.
    void Every(TimeSpan period, std::function<void()> callback);

    void Stop() { _entry = nullptr; }
    bool IsRunning() const;

    // For the runtime.
    static void FireDue();
    // When the earliest timer falls due, in real time.
    static std::optional<TimeSpan> NextDue();
    static void FinishFrame();

    struct Entry;

private:
    std::shared_ptr<Entry> _entry;
};

// Waits for a span of real time. A stop of the token cancels the wait, which throws OperationCanceledException.
Task<> Delay(TimeSpan span, const std::stop_token& token = {});

Task<> NextFrame();

// Goes on once this frame has been drawn.
Task<> EndOfFrame();

}  // namespace brim::engine
