#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <utility>

#include "engine/core/object.h"
#include "engine/time/time_span.h"

namespace brim::net {

// After an exchange with the game server has timed out, its calls are refused at once for a while, as they are with
// communication switched off, so that a stalled server costs one time-out and not one for each call in a row. The
// first call after the pause goes out again, and any reply ends the pause. Safe on any thread.
//
// While the game launches, the server's calls share an allowance of the player's time as well, so that a server that
// answers each call just within its time-out cannot hold the launch for the sum of them: an exchange is cut short
// where the allowance runs out, and the calls after that are refused as in a pause. Such a cut says that the player's
// time has run out, not that the server has stalled: it starts no pause, so the calls go out again as soon as the
// allowance ends. A screen that waits on the player holds the allowance meanwhile. A screen that covers itself while
// it waits on the server gives its calls an allowance in the same way.
class CommunicationPause : public Object {
public:
    static constexpr auto kLength = TimeSpan::FromSeconds(30);

    bool IsPaused() const;

    // After an exchange with the server that got a reply, of any status, or that timed out.
    void Note(bool answered);

    // What a screen that covers itself while it waits on the server gives the calls it waits on: one call's time-out.
    static constexpr auto kScreenAllowance = TimeSpan::FromSeconds(10);

    // Unless one runs already; says whether it started this one.
    bool StartAllowance(TimeSpan allowance);
    void HoldAllowance();
    void ResumeAllowance();
    void EndAllowance();

    // What an exchange that starts now may take at most, while an allowance runs.
    std::optional<TimeSpan> AllowanceLeft() const;

    // The time-out of an exchange that starts now and whose own is `own`, and whether the allowance cuts that short.
    // The allowance of a screen is one time-out that starts a moment before its first call, which has the whole of its
    // own time all the same: only a cut of more than kCutSlack counts.
    struct ExchangeTimeout {
        TimeSpan Timeout;
        bool IsCut = false;
    };
    static constexpr auto kCutSlack = TimeSpan::FromSeconds(1);
    ExchangeTimeout TimeoutOf(TimeSpan own) const;

private:
    std::atomic<std::int64_t> _endTicks = 0;           // Of the engine's real time.
    std::atomic<std::int64_t> _allowanceEndTicks = 0;  // None when 0.
    std::atomic<std::int64_t> _heldTicks = -1;         // What was left of the allowance when it was held; none when -1.
};

// An allowance for the calls of the server that are made while it lives, or until it is ended, unless one runs already.
class ServerAllowance {
public:
    ServerAllowance(std::shared_ptr<CommunicationPause> pause, TimeSpan allowance)
        : _pause(std::move(pause)), _isOwn(_pause->StartAllowance(allowance)) {}
    ~ServerAllowance() { End(); }
    ServerAllowance(const ServerAllowance&) = delete;
    ServerAllowance& operator=(const ServerAllowance&) = delete;

    // Once the wait on the server is over, before the screen waits on the player.
    void End() {
        if (std::exchange(_isOwn, false)) {
            _pause->EndAllowance();
        }
    }

private:
    const std::shared_ptr<CommunicationPause> _pause;
    bool _isOwn;
};

}  // namespace brim::net
