/*
 * Turns log entries into telemetry events, filtered by a mask that comes from the player's
 * segment. Initialize waits for the segment's record, copies the player id, builds the target and
 * only then adds it to the logging. From there an entry passes through Write, which classes and
 * filters it, to SendMessage, which adds the player id and the game version. The session's updates
 * and the logging threads share the id under a mutex.
 */
#include "services/telemetry/remote_log.h"

#include "frame/logging/log_setup.h"
#include "net/account/game_session.h"
#include "net/segments/segmented_data_contract.h"
#include "net/segments/segmented_records.h"
#include "platform/device.h"
#include "services/eventstream/event_stream_contract.h"

namespace brim::services::telemetry {
namespace {

using frame::LogLevel;
using LoggingFlags = KibanaTarget::LoggingFlags;

// An exception outranks the level: a Warn entry that carries one is classed as Exception and not
// as Warning.
LoggingFlags ClassOf(const frame::Entry& entry) {
    if (entry.Exception) {
        return LoggingFlags::Exception;
    }
    switch (entry.Level) {
        case LogLevel::Trace:
        case LogLevel::Debug:
        case LogLevel::Info: return LoggingFlags::Debug;
        case LogLevel::Warn: return LoggingFlags::Warning;
        case LogLevel::Error:
        case LogLevel::Fatal: return LoggingFlags::Error;
    }
    // Reached only by a level outside the enum. All shares a bit with every mask but None, so such
    // an entry is passed on unless logging is off.
    return LoggingFlags::All;
}

// No record, no values or no entry for the log level gives 0, which makes an empty mask and sends
// nothing.
int LevelIn(const net::LoggerSegmentedDto* record) {
    const auto* value =
        record && record->values ? Find(*record->values, std::string(net::SegmentedDataType::LOG_LEVEL)) : nullptr;
    return value ? value->logLevel : 0;
}

}  // namespace

// The level is a threshold and not a set of bits. Level 5 takes 1, 2 and 4, which gives 7; level 8
// gives 15, and 0 gives None.
LoggingFlags KibanaTarget::MaskOfLevel(int level) {
    int mask = 0;
    for (const auto& flag : EntriesOf<LoggingFlags>()) {
        mask |= flag.Value <= level ? flag.Value : 0;
    }
    return static_cast<LoggingFlags>(mask);
}

void KibanaTarget::Write(const frame::Entry& entry, frame::IFormatter& formatter) {
    const auto entryClass = ClassOf(entry);
    if (static_cast<int>(entryClass) & static_cast<int>(_mask)) {
        _send(formatter.Format(entry), entryClass);
    }
}

KibanaService::KibanaService(std::shared_ptr<net::GameSession> gameSession,
                             std::shared_ptr<IEventStreamService> eventStream,
                             std::shared_ptr<net::ISegmentedDataService> segmentedData,
                             std::shared_ptr<frame::ILoggingInitializer> logging)
    : _gameSession(std::move(gameSession)),
      _eventStream(std::move(eventStream)),
      _segmentedData(std::move(segmentedData)),
      _logging(std::move(logging)),
      _gameVersion(platform::Device::Current().ApplicationVersion) {}

Task<> KibanaService::Initialize(std::stop_token stopToken) {
    const auto record =
        co_await _segmentedData->GetSegmentedVariations<net::LoggerSegmentedDto>(net::SegmentedDataType::LOG_LEVEL);
    // Nothing has been subscribed or added yet, so a stop during the wait can simply return.
    if (stopToken.stop_requested()) {
        co_return;
    }
    // Copied once here as well as on each update, so that entries sent before the next update
    // already carry the id.
    NotePlayerId();
    _gameSession->SessionUpdated.Add(this, &KibanaService::NotePlayerId);
    // The service owns the target and the target owns this function, so a strong pointer here
    // would keep both alive for good. Entries that come after the service is gone are dropped.
    const auto send = [weak = Weak(this)](const std::string& text, LoggingFlags entryClass) {
        if (const auto self = weak.lock()) {
            self->SendMessage(text, entryClass);
        }
    };
    _logTarget = std::make_shared<KibanaTarget>(send, KibanaTarget::MaskOfLevel(LevelIn(record.get())));
    SetLogger(*_logging);
}

void KibanaService::SetLogger(frame::ILoggingInitializer& loggingInitializer) {
    // Needs the target that Initialize makes. The range covers all levels, so the mask alone
    // decides what is sent.
    loggingInitializer.AddTarget(LogLevel::Trace, LogLevel::Fatal, _logTarget);
}

void KibanaService::NotePlayerId() {
    const std::scoped_lock lock(_playerIdMutex);
    _playerId = _gameSession->UserId();
}

std::optional<std::string> KibanaService::PlayerId() const {
    const std::scoped_lock lock(_playerIdMutex);
    return _playerId;
}

void KibanaService::SendMessage(const std::string& text, LoggingFlags entryClass) const {
    const auto playerId = PlayerId();
    // LogLevel holds the name of the class and not the entry's own level: Info goes out as "Debug"
    // and Fatal as "Error".
    _eventStream->SendEvent({"Log",
                             {{"LogLevel", NameOf(entryClass)},
                              {"Message", text},
                              {"PlayerId", playerId ? Json(*playerId) : Json()},
                              {"GameVersion", _gameVersion},
                              {"event_type", "client_logs"}}});
}

}  // namespace brim::services::telemetry
