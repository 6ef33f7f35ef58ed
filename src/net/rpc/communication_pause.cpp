#include "net/rpc/communication_pause.h"

#include <algorithm>

#include "engine/time/clock.h"
#include "frame/logging/log_groups.h"
#include "frame/logging/logger.h"

namespace brim::net {
namespace {

const auto Log = frame::LogManager::GetLogger("CommunicationPause");

}  // namespace

bool CommunicationPause::IsPaused() const {
    const auto now = game_clock::RealTime().Ticks();
    const auto allowanceEnd = _allowanceEndTicks.load();
    return now < _endTicks || (allowanceEnd != 0 && now >= allowanceEnd);
}

void CommunicationPause::Note(bool answered) {
    if (answered) {
        _endTicks = 0;
        return;
    }
    const bool wasPaused = IsPaused();
    _endTicks = (game_clock::RealTime() + kLength).Ticks();
    if (!wasPaused) {
        Log.Warn(frame::LogGroups::Network, "The server did not answer in time. Its calls wait for 30 s.");
    }
}

bool CommunicationPause::StartAllowance(TimeSpan allowance) {
    if (_allowanceEndTicks != 0 || _heldTicks >= 0) {
        return false;
    }
    _allowanceEndTicks = (game_clock::RealTime() + allowance).Ticks();
    return true;
}

void CommunicationPause::HoldAllowance() {
    if (const auto left = AllowanceLeft()) {
        _heldTicks = left->Ticks();
        _allowanceEndTicks = 0;
    }
}

void CommunicationPause::ResumeAllowance() {
    if (const auto held = _heldTicks.exchange(-1); held >= 0) {
        // Never 0, which would end it.
        _allowanceEndTicks = std::max<std::int64_t>(game_clock::RealTime().Ticks() + held, 1);
    }
}

void CommunicationPause::EndAllowance() {
    _heldTicks = -1;
    _allowanceEndTicks = 0;
}

std::optional<TimeSpan> CommunicationPause::AllowanceLeft() const {
    const auto end = _allowanceEndTicks.load();
    if (end == 0) {
        return std::nullopt;
    }
    return TimeSpan::FromTicks(std::max<std::int64_t>(end - game_clock::RealTime().Ticks(), 0));
}

CommunicationPause::ExchangeTimeout CommunicationPause::TimeoutOf(TimeSpan own) const {
    const auto left = AllowanceLeft();
    if (!left || *left >= own) {
        return {own};
    }
    return {*left, *left + kCutSlack < own};
}

}  // namespace brim::net
