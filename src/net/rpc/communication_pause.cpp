/*
 * Keeps two accounts that can refuse or shorten server calls. The pause is one atomic end time,
 * set by a time-out and cleared by a reply. The allowance is a remaining amount plus the moment it
 * was last brought up to date, both under the mutex. BeginExchange and EndExchange bracket each
 * exchange, and Settle must run before the state or the exchange count changes, because it charges
 * the elapsed time by the old values.
 */
#include "net/rpc/communication_pause.h"

#include <algorithm>

#include "engine/time/clock.h"
#include "frame/logging/log_groups.h"
#include "frame/logging/logger.h"

namespace brim::net {
namespace {

const auto Log = frame::LogManager::GetLogger("CommunicationPause");

std::int64_t Now() {
    return game_clock::RealTime().Ticks();
}

}  // namespace

bool CommunicationPause::HasStalled() const {
    return Now() < _endTicks;
}

bool CommunicationPause::IsPaused() const {
    if (HasStalled()) {
        return true;
    }
    const auto now = Now();
    const std::scoped_lock lock(_mutex);
    const auto left = LeftTicks(now);
    // No value means that no allowance is running, which refuses nothing; only one spent to zero
    // does.
    return left && *left == 0;
}

void CommunicationPause::Note(bool answered) {
    if (answered) {
        _endTicks = 0;
        return;
    }
    // Read before the new end is set, or the warning would never be written.
    const bool wasPaused = IsPaused();
    _endTicks = (game_clock::RealTime() + kLength).Ticks();
    if (!wasPaused) {
        Log.Warn(frame::LogGroups::Network, "The server did not answer in time. Its calls wait for 30 s.");
    }
}

bool CommunicationPause::StartAllowance(TimeSpan allowance) {
    const std::scoped_lock lock(_mutex);
    if (_state != AllowanceState::None) {
        return false;
    }
    auto ticks = allowance.Ticks();
    // The cover passes from one screen to the next without the player having had a moment: it is one wait.
    if (_handedOverFrame == game_clock::FrameCount()) {
        // If the last screen left 4 s of its 10 s, a new 10 s allowance in the same frame starts
        // with 4 s.
        ticks = std::min(ticks, _handedOverTicks);
    }
    _state = AllowanceState::Running;
    _leftTicks = ticks;
    _settledTicks = Now();
    return true;
}

void CommunicationPause::HoldAllowance() {
    const std::scoped_lock lock(_mutex);
    if (_state == AllowanceState::Running) {
        Settle(Now());
        _state = AllowanceState::Held;
    }
}

void CommunicationPause::ResumeAllowance() {
    const std::scoped_lock lock(_mutex);
    if (_state == AllowanceState::Held) {
        _state = AllowanceState::Running;
        // Starts the count afresh, so that the time on hold is not charged.
        _settledTicks = Now();
    }
}

void CommunicationPause::EndAllowance() {
    const std::scoped_lock lock(_mutex);
    if (_state == AllowanceState::None) {
        return;
    }
    Settle(Now());
    _handedOverTicks = _leftTicks;
    _handedOverFrame = game_clock::FrameCount();
    _state = AllowanceState::None;
}

std::optional<TimeSpan> CommunicationPause::AllowanceLeft() const {
    const std::scoped_lock lock(_mutex);
    const auto left = LeftTicks(Now());
    return left ? std::optional(TimeSpan::FromTicks(*left)) : std::nullopt;
}

CommunicationPause::ExchangeTimeout CommunicationPause::BeginExchange(TimeSpan own) {
    const std::scoped_lock lock(_mutex);
    const auto now = Now();
    // Settled before the count rises, or idle time before this exchange would be charged to it.
    Settle(now);
    ++_exchanges;
    const auto left = LeftTicks(now);
    if (!left || *left >= own.Ticks()) {
        return {own};
    }
    const auto timeout = TimeSpan::FromTicks(*left);
    // With an own time-out of 10 s, 9.5 s left is not a cut, but 4 s left is.
    return {timeout, timeout + kCutSlack < own};
}

void CommunicationPause::EndExchange() {
    const std::scoped_lock lock(_mutex);
    // Settled while this exchange still counts, or the last one's time would go unspent.
    Settle(Now());
    _exchanges = std::max(_exchanges - 1, 0);
}

void CommunicationPause::Settle(std::int64_t now) {
    if (_state == AllowanceState::Running && _exchanges > 0) {
        // Exchanges that overlap are charged once: two that run together for 3 s take 3 s, not 6
        // s.
        _leftTicks = std::max<std::int64_t>(_leftTicks - (now - _settledTicks), 0);
    }
    _settledTicks = now;
}

std::optional<std::int64_t> CommunicationPause::LeftTicks(std::int64_t now) const {
    if (_state != AllowanceState::Running) {
        return std::nullopt;
    }
    const auto spent = _exchanges > 0 ? now - _settledTicks : 0;
    return std::max<std::int64_t>(_leftTicks - spent, 0);
}

}  // namespace brim::net
