#pragma once

#include "engine/time/clock.h"

namespace brim::net {

// Real time since it was made, to the frame.
class Stopwatch {
public:
    TimeSpan Elapsed() const { return game_clock::RealTime() - _start; }
    std::int64_t ElapsedMilliseconds() const { return Elapsed().Ticks() / TimeSpan::kTicksPerMillisecond; }

private:
    TimeSpan _start = game_clock::RealTime();
};

}  // namespace brim::net
