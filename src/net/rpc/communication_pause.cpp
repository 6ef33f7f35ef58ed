#include "net/rpc/communication_pause.h"

#include "engine/time/clock.h"
#include "frame/logging/log_groups.h"
#include "frame/logging/logger.h"

namespace brim::net {
namespace {

const auto Log = frame::LogManager::GetLogger("CommunicationPause");

}  // namespace

bool CommunicationPause::IsPaused() const {
    return game_clock::RealTime().Ticks() < _endTicks;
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

}  // namespace brim::net
