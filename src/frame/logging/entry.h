#pragma once

#include <cstdint>
#include <exception>
#include <string>

#include "engine/core/enum_names.h"
#include "engine/time/date_time.h"

namespace brim::frame {

enum class LogLevel { Trace, Debug, Info, Warn, Error, Fatal };

constexpr auto EnumEntries(LogLevel) {
    using enum LogLevel;
    return std::to_array<EnumEntry>(
        {{Trace, "Trace"}, {Debug, "Debug"}, {Info, "Info"}, {Warn, "Warn"}, {Error, "Error"}, {Fatal, "Fatal"}});
}

namespace LogLevels {
// The printed names, each five characters wide.
inline constexpr std::array<std::string_view, 6> Levels = {"TRACE", "DEBUG", "INFO ", "WARN ", "ERROR", "FATAL"};
}  // namespace LogLevels

// A bit mask; 0 is no category.
using LogCategory = std::int64_t;

// One line of the log, before it is formatted.
struct Entry {
    Entry(LogLevel level, std::string tag, std::string message, LogCategory category = 0,
          std::exception_ptr exception = nullptr);

    // Local time minus UTC, taken once: a change of clocks during a run does not make the log jump.
    static std::int64_t TimezoneOffsetTicks();

    LogLevel Level;
    std::string Tag;
    std::string Message;
    LogCategory Category;
    DateTime TimeStamp;
    std::exception_ptr Exception;
};

}  // namespace brim::frame
