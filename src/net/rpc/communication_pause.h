#pragma once

#include <atomic>
#include <cstdint>

#include "engine/core/object.h"
#include "engine/time/time_span.h"

namespace brim::net {

// After an exchange with the game server has timed out, its calls are refused at once for a while, as they are with
// communication switched off, so that a stalled server costs one time-out and not one for each call in a row. The
// first call after the pause goes out again, and any reply ends the pause. Safe on any thread.
class CommunicationPause : public Object {
public:
    static constexpr auto kLength = TimeSpan::FromSeconds(30);

    bool IsPaused() const;

    // After an exchange with the server that got a reply, of any status, or that timed out.
    void Note(bool answered);

private:
    std::atomic<std::int64_t> _endTicks = 0;  // Of the engine's real time.
};

}  // namespace brim::net
