#pragma once

#include "engine/time/clock.h"

namespace brim::engine {

// Cuts game time into physics steps of equal length, however long the frames are.
class FixedStep {
public:
    static constexpr auto kLength = TimeSpan::FromMilliseconds(20);

    // Call once a frame. `step` gets the length of a step in seconds.
    template <class TStep>
    void Advance(TStep step) {
        for (_owed += TimeSpan::FromSeconds(game_clock::DeltaTime()); _owed >= kLength; _owed -= kLength) {
            step(static_cast<float>(kLength.TotalSeconds()));
        }
    }

private:
    TimeSpan _owed;
};

}  // namespace brim::engine
