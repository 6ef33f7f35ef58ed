#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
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
// where the allowance runs out, and the calls after that are refused as in a pause. Only the time in which an exchange
// with the server is under way is spent from it: the game's own work meanwhile, such as loading a scene, is not the
// server's doing. Such a cut says that the player's time has run out, not that the server has stalled: it starts no
// pause, so the calls go out again as soon as the allowance ends. A screen that waits on the player holds the
// allowance meanwhile. A screen that covers itself while it waits on the server gives its calls an allowance in the
// same way; one that takes over the cover in the frame that the one before gave it up has only what that one left.
class CommunicationPause : public Object {
public:
    static constexpr auto kLength = TimeSpan::FromSeconds(30);

    bool IsPaused() const;
    // Paused because the server did not answer, whatever any allowance says.
    bool HasStalled() const;

    // After an exchange with the server that got a reply, of any status, or that timed out.
    void Note(bool answered);

    // While the server has stalled, the next call that no screen waits on may go out all the same, to learn whether it
    // answers again: its answer ends the pause, and its time-out starts it again. Only what nobody waits on opens it.
    void OpenTrial() { _isTrialOpen = true; }
    void CloseTrial() { _isTrialOpen = false; }
    // Whether a call may go out as that trial; it is the only one.
    bool TakeTrial() { return _isTrialOpen.exchange(false); }

    // What a screen that covers itself while it waits on the server gives the calls it waits on: one call's time-out.
    static constexpr auto kScreenAllowance = TimeSpan::FromSeconds(10);

    // Unless one runs already; says whether it started this one.
    bool StartAllowance(TimeSpan allowance);
    void HoldAllowance();
    void ResumeAllowance();
    void EndAllowance();

    // What the exchanges that are under way, and any that start now, may still take, while an allowance runs.
    std::optional<TimeSpan> AllowanceLeft() const;

    // The time-out of an exchange, and whether the allowance cuts that short. The allowance of a screen is one
    // time-out that starts a moment before its first call, which has the whole of its own time all the same: only a
    // cut of more than kCutSlack counts.
    struct ExchangeTimeout {
        TimeSpan Timeout;
        bool IsCut = false;
    };
    static constexpr auto kCutSlack = TimeSpan::FromSeconds(1);

    // From when an exchange whose own time-out is `own` starts until it ends, the allowance is spent.
    ExchangeTimeout BeginExchange(TimeSpan own);
    void EndExchange();

private:
    enum class AllowanceState { None, Running, Held };

    // Spends what the exchanges under way have taken since the last look.
    void Settle(std::int64_t now);
    std::optional<std::int64_t> LeftTicks(std::int64_t now) const;

    std::atomic<std::int64_t> _endTicks = 0;  // Of the engine's real time.
    std::atomic<bool> _isTrialOpen = false;

    mutable std::mutex _mutex;
    AllowanceState _state = AllowanceState::None;
    std::int64_t _leftTicks = 0;  // Of the allowance, as it stood at _settledTicks.
    std::int64_t _settledTicks = 0;
    int _exchanges = 0;  // Under way.
    // What the allowance that ended last had left, and the frame in which it ended.
    std::int64_t _handedOverTicks = 0;
    int _handedOverFrame = -1;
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

// One exchange with the server, from its start to its end.
class ServerExchange {
public:
    ServerExchange(std::shared_ptr<CommunicationPause> pause, TimeSpan own)
        : _pause(std::move(pause)), _timeout(_pause->BeginExchange(own)) {}
    ~ServerExchange() { _pause->EndExchange(); }
    ServerExchange(const ServerExchange&) = delete;
    ServerExchange& operator=(const ServerExchange&) = delete;

    TimeSpan Timeout() const { return _timeout.Timeout; }
    bool IsCut() const { return _timeout.IsCut; }

private:
    const std::shared_ptr<CommunicationPause> _pause;
    const CommunicationPause::ExchangeTimeout _timeout;
};

}  // namespace brim::net
