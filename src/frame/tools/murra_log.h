#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/event.h"

// The tool library's own small log, which works whether or not the game's logging is set up. Main thread only.
namespace brim::frame {

enum class LogLevelType { Trace, Log, Warn, Error, Exception };

class IMurraLogger {
public:
    virtual ~IMurraLogger() = default;

    // With parameters, the message is a format string for them.
    virtual void Log(const std::string& message, LogLevelType logLevel, const std::vector<std::string>& parameters) = 0;

    Event<LogLevelType, const std::string&> ReceivedLog;
    std::string LogPrefix;
    bool IsEnabled = true;
    LogLevelType MinLogLevel = LogLevelType::Trace;
};

// Makes lines such as "[UI] [WARN (03:14:07) - 1234] message", with the prefix that it was constructed with.
class BasicLogger : public IMurraLogger {
public:
    explicit BasicLogger(const std::string& logPrefix = {});

    void Log(const std::string& message, LogLevelType logLevel, const std::vector<std::string>& parameters) override;

protected:
    // The same for all lines of one frame.
    virtual std::string GetLogTime();
    virtual void OnLogged(LogLevelType /*logLevel*/, const std::string& /*formattedMessage*/) {}

private:
    std::string FormatMessage(const std::string& message, LogLevelType logLevel);

    std::string _lineStart;
};

class EngineConsoleLogger : public BasicLogger {
public:
    using BasicLogger::BasicLogger;

protected:
    void OnLogged(LogLevelType logLevel, const std::string& formattedMessage) override;
};

namespace MurraLog {

void Log(const std::string& message, LogLevelType logLevel, const std::vector<std::string>& parameters = {});

LogLevelType MinLogLevel();
void SetMinLogLevel(LogLevelType level);

std::shared_ptr<IMurraLogger> InternalLogger();
void SetInternalLogger(std::shared_ptr<IMurraLogger> logger);

// The lines of the first internal logger, also after that was replaced.
Event<LogLevelType, const std::string&>& ReceivedLog();

}  // namespace MurraLog
}  // namespace brim::frame
