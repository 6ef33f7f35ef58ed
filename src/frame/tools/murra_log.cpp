/*
 * Filters, formats and hands out log lines. BasicLogger::Log drops what is disabled or below the
 * minimum level, builds the line, raises ReceivedLog and then calls OnLogged, where
 * EngineConsoleLogger picks the console channel. The MurraLog functions forward to a logger kept
 * in per-run state, which can be replaced.
 */
#include "frame/tools/murra_log.h"

#include <fmt/args.h>
#include <fmt/format.h>

#include "engine/core/console.h"
#include "engine/core/errors.h"
#include "engine/core/per_run.h"
#include "engine/time/clock.h"
#include "frame/tools/action_extensions.h"

namespace brim::frame {
namespace {

constexpr std::string_view LOG_MESSAGE_FORMAT = "[{0} ({1}) - {2}] {3}";
constexpr std::string_view LOG_TIME_FORMAT = "hh:mm:ss";
constexpr std::string_view PREFIX_FORMAT = "[{0}] ";
constexpr std::string_view UNSUPPORTED_LOG_LEVEL_ERROR_FORMAT = "Log level {0} is unsupported";

// The time text of the latest frame that logged; -1 marks that there is none yet.
struct FrameTimeText {
    int Frame = -1;
    std::string Text;
};

struct Loggers {
    std::shared_ptr<IMurraLogger> First = std::make_shared<EngineConsoleLogger>();
    // Starts as the same logger as First, which must be declared above it because members are
    // initialized in that order. Only InUse is replaced later.
    std::shared_ptr<IMurraLogger> InUse = First;
};

std::string NameOf(LogLevelType level) {
    // Indexed by the level's number, so the names must keep the order of LogLevelType. A value
    // beyond them is shown as its number.
    constexpr std::array kNames = {"TRACE", "LOG", "WARN", "ERROR", "EXCEPTION"};
    const auto index = static_cast<std::size_t>(level);
    return index < kNames.size() ? kNames[index] : std::to_string(static_cast<int>(level));
}

// All values are strings, so number formats such as "{0:d}" do not fit them. "{0} of {1}" with "2"
// and "5" gives "2 of 5"; a placeholder without a value makes fmt throw.
std::string Filled(const std::string& format, const std::vector<std::string>& parameters) {
    fmt::dynamic_format_arg_store<fmt::format_context> values;
    for (const auto& parameter : parameters) {
        values.push_back(parameter);
    }
    return fmt::vformat(format, values);
}

}  // namespace

BasicLogger::BasicLogger(const std::string& logPrefix)
    : _lineStart(logPrefix.empty() ? "" : fmt::format(PREFIX_FORMAT, logPrefix)) {
    LogPrefix = logPrefix;
}

void BasicLogger::Log(const std::string& message, LogLevelType logLevel, const std::vector<std::string>& parameters) {
    // Tested before any formatting, so a suppressed line costs little. The comparison relies on
    // the levels being declared from least to most severe.
    if (!IsEnabled || logLevel < MinLogLevel) {
        return;
    }
    // Without parameters the message is not parsed as a format, so literal braces may stand in it.
    const auto line = FormatMessage(parameters.empty() ? message : Filled(message, parameters), logLevel);
    // A failing subscriber is reported straight to the console, not through this log, and the line
    // still reaches OnLogged.
    SafeInvoke(ReceivedLog, logLevel, line);
    OnLogged(logLevel, line);
}

std::string BasicLogger::FormatMessage(const std::string& message, LogLevelType logLevel) {
    return _lineStart +
           fmt::format(LOG_MESSAGE_FORMAT, NameOf(logLevel), GetLogTime(), game_clock::FrameCount(), message);
}

std::string BasicLogger::GetLogTime() {
    auto& cached = PerRun<FrameTimeText>();
    // The clock is read and formatted once per frame, however many lines that frame logs.
    if (cached.Frame != game_clock::FrameCount()) {
        cached = {game_clock::FrameCount(), DateTime::Now().ToString(LOG_TIME_FORMAT)};
    }
    return cached.Text;
}

void EngineConsoleLogger::OnLogged(LogLevelType logLevel, const std::string& formattedMessage) {
    switch (logLevel) {
        case LogLevelType::Trace:
        case LogLevelType::Log: return console::Log(formattedMessage);
        case LogLevelType::Warn: return console::Warning(formattedMessage);
        case LogLevelType::Error:
        case LogLevelType::Exception: return console::Error(formattedMessage);
    }
    // Reached only by a number outside the enumeration, since each declared level returns above.
    throw ArgumentOutOfRangeException(fmt::format(UNSUPPORTED_LOG_LEVEL_ERROR_FORMAT, NameOf(logLevel)));
}

void MurraLog::Log(const std::string& message, LogLevelType logLevel, const std::vector<std::string>& parameters) {
    InternalLogger()->Log(message, logLevel, parameters);
}

LogLevelType MurraLog::MinLogLevel() {
    return InternalLogger()->MinLogLevel;
}

void MurraLog::SetMinLogLevel(LogLevelType level) {
    InternalLogger()->MinLogLevel = level;
}

std::shared_ptr<IMurraLogger> MurraLog::InternalLogger() {
    return PerRun<Loggers>().InUse;
}

// The logger must not be null, as the functions above dereference it unchecked.
void MurraLog::SetInternalLogger(std::shared_ptr<IMurraLogger> logger) {
    PerRun<Loggers>().InUse = std::move(logger);
}

Event<LogLevelType, const std::string&>& MurraLog::ReceivedLog() {
    return PerRun<Loggers>().First->ReceivedLog;
}

}  // namespace brim::frame
