#pragma once

#include <chrono>
#include <cstdint>

#include "engine/time/clock.h"

namespace brim::engine {

// Real time since it was made. Unlike the engine's clock it moves within a frame, so it can time a block of code.
// In a run by hand it follows that clock all the same.
class PreciseStopwatch {
public:
    double TotalMilliseconds() const { return Now() - _start; }
    std::int64_t ElapsedMilliseconds() const { return static_cast<std::int64_t>(TotalMilliseconds() + kRoundingSlack); }

private:
    static constexpr double kRoundingSlack = 1e-6;

    static double Now() {
        const std::chrono::duration<double, std::milli> steady = std::chrono::steady_clock::now().time_since_epoch();
        return game_clock::IsDrivenByHand() ? game_clock::RealTime().TotalMilliseconds() : steady.count();
    }

    double _start = Now();
};

}  // namespace brim::engine
