#pragma once

#include <functional>
#include <memory>

#include "engine/async/routine.h"

namespace brim::engine::ui {
class Label;
}

namespace brim::libs {
namespace Utils {

// Counts whole seconds down, and catches up after the application was paused. It runs until it ends or is disposed,
// whether or not anyone keeps it. A callback that throws is logged.
class Timer {
public:
    // Ticks at once with the full time.
    Timer(int remainingTime, std::function<void(int)> onTick, bool ignoreTimeScale, std::function<void()> onComplete);

    int RemainingTime() const;
    void SetRemainingTime(int seconds);
    bool Finished() const { return RemainingTime() < 1; }
    void Dispose();

private:
    struct Count;
    class Running;

    std::shared_ptr<Count> _count;
};

}  // namespace Utils

namespace TimerTextUtil {

// Shows the minutes and seconds since that game time, once a second, for ever.
Routine RunStopwatch(std::shared_ptr<ui::Label> label, float startTime);

}  // namespace TimerTextUtil

}  // namespace brim::libs
