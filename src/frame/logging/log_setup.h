#pragma once

#include <memory>

#include "frame/logging/trace_hall_target.h"

namespace brim::platform {
class CrashReporter;
}

namespace brim::frame {

class LogConfig;
struct LoggerConfiguration;

// What sets the process's log up, as the targets that join it later see it.
class ILoggingInitializer {
public:
    virtual ~ILoggingInitializer() = default;
    virtual void AddTarget(LogLevel minLevel, LogLevel maxLevel, std::shared_ptr<Target> target) = 0;
};

// Gives a configuration its line format and its categories, and switches it on. Returns what names the categories.
std::shared_ptr<ICategoryFormatter> SetUpLogging(LogConfig& config, const LoggerConfiguration* loggerConfiguration);

// For development builds: sends every level to the console, the crash reporter and the remote collector, if there is
// one.
void AddDevelopmentTargets(LogConfig& config, std::shared_ptr<platform::CrashReporter> crashReporter,
                           std::shared_ptr<TraceHallTarget> collector);

}  // namespace brim::frame
