#pragma once

#include <functional>
#include <mutex>
#include <optional>

#include "engine/core/enum_names.h"
#include "frame/logging/target.h"
#include "frame/service.h"

namespace brim::net {
class GameSession;
class ISegmentedDataService;
}  // namespace brim::net
namespace brim::frame {
class ILoggingInitializer;
}

namespace brim::services::telemetry {

class IEventStreamService;

// Passes on the log entries of the classes in its mask.
class KibanaTarget final : public frame::Target {
public:
    enum class LoggingFlags { None = 0, Exception = 1, Error = 2, Warning = 4, Debug = 8, All = 15 };
    using SendAction = std::function<void(const std::string& text, LoggingFlags entryClass)>;

    // Every class whose number is at most the level.
    static LoggingFlags MaskOfLevel(int level);

    KibanaTarget(SendAction send, LoggingFlags mask) : _send(std::move(send)), _mask(mask) {}

    void Write(const frame::Entry& entry, frame::IFormatter& formatter) override;
    void Write(const std::string&) override {}

private:
    const SendAction _send;
    const LoggingFlags _mask;
};

constexpr auto EnumEntries(KibanaTarget::LoggingFlags) {
    using enum KibanaTarget::LoggingFlags;
    return std::to_array<EnumEntry>({{None, "None"},
                                     {Exception, "Exception"},
                                     {Error, "Error"},
                                     {Warning, "Warning"},
                                     {Debug, "Debug"},
                                     {All, "All"}});
}

class IKibanaService : public virtual frame::IGameService {
public:
    virtual void SetLogger(frame::ILoggingInitializer& loggingInitializer) = 0;
};

// Sends the game's log to the server as telemetry, in every build. The player's segment says how much of it.
class KibanaService final : public Object, public IKibanaService {
public:
    KibanaService(std::shared_ptr<net::GameSession> gameSession, std::shared_ptr<IEventStreamService> eventStream,
                  std::shared_ptr<net::ISegmentedDataService> segmentedData,
                  std::shared_ptr<frame::ILoggingInitializer> logging);

    Task<> Initialize(std::stop_token stopToken) override;
    void SetLogger(frame::ILoggingInitializer& loggingInitializer) override;

private:
    void NotePlayerId();
    std::optional<std::string> PlayerId() const;
    void SendMessage(const std::string& text, KibanaTarget::LoggingFlags entryClass) const;

    const std::shared_ptr<net::GameSession> _gameSession;
    const std::shared_ptr<IEventStreamService> _eventStream;
    const std::shared_ptr<net::ISegmentedDataService> _segmentedData;
    const std::shared_ptr<frame::ILoggingInitializer> _logging;
    const std::string _gameVersion;
    std::shared_ptr<KibanaTarget> _logTarget;

    // A copy, because any thread may log and only the main one may read the session.
    mutable std::mutex _playerIdMutex;
    std::optional<std::string> _playerId;
};

}  // namespace brim::services::telemetry
