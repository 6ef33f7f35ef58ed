#pragma once

#include <string>
#include <string_view>

#include <fmt/core.h>

#include "frame/logging/entry.h"

namespace brim::frame {

class LogConfig;

// Writes under one tag, the name of its class. Any thread may use it, and it never throws.
// Outside a controller, keep one at the top of the file: const auto Log = frame::LogManager::GetLogger("CoinsModel");
class Logger {
    using Text = std::string_view;
    using Cause = const std::exception_ptr&;

public:
    Logger(std::string tag, LogConfig& config) : _tag(std::move(tag)), _config(&config) {}

    const std::string& Tag() const { return _tag; }

    // For callers whose message is costly to build.
    bool IsEnabled(LogLevel level) const;

    void Trace(Text message, Cause error = {}) const { Write(LogLevel::Trace, 0, message, error); }
    void Debug(Text message, Cause error = {}) const { Write(LogLevel::Debug, 0, message, error); }
    void Info(Text message, Cause error = {}) const { Write(LogLevel::Info, 0, message, error); }
    void Warn(Text message, Cause error = {}) const { Write(LogLevel::Warn, 0, message, error); }
    void Error(Text message, Cause error = {}) const { Write(LogLevel::Error, 0, message, error); }

    void Trace(LogCategory in, Text message, Cause error = {}) const { Write(LogLevel::Trace, in, message, error); }
    void Debug(LogCategory in, Text message, Cause error = {}) const { Write(LogLevel::Debug, in, message, error); }
    void Info(LogCategory in, Text message, Cause error = {}) const { Write(LogLevel::Info, in, message, error); }
    void Warn(LogCategory in, Text message, Cause error = {}) const { Write(LogLevel::Warn, in, message, error); }
    void Error(LogCategory in, Text message, Cause error = {}) const { Write(LogLevel::Error, in, message, error); }

    template <class... TArgs>
    void TraceFormat(fmt::format_string<TArgs...> format, TArgs&&... args) const {
        if (IsEnabled(LogLevel::Trace)) {
            Trace(fmt::format(format, std::forward<TArgs>(args)...));
        }
    }

    void Write(LogLevel level, LogCategory category, Text message, Cause error = {}) const;

private:
    std::string _tag;
    LogConfig* _config;
};

// The process's one log configuration, and the loggers that share it.
class LogManager {
public:
    static LogManager& Default();
    static Logger GetLogger(std::string tag, LogConfig* config = nullptr);

    LogConfig& Config;
};

}  // namespace brim::frame
