/*
 * Stamps each log entry with local time, made by adding a UTC offset that is kept for the whole
 * run.
 */
#include "frame/logging/entry.h"

namespace brim::frame {

std::int64_t Entry::TimezoneOffsetTicks() {
    // A function-local static is initialized once, even when several threads log first together.
    static const auto ticks = UtcOffsetAt(DateTime::UtcNow()).Ticks();
    return ticks;
}

Entry::Entry(LogLevel level, std::string tag, std::string message, LogCategory category, std::exception_ptr exception)
    : Level(level),
      Tag(std::move(tag)),
      Message(std::move(message)),
      Category(category),
      TimeStamp(DateTime::FromTicks(DateTime::UtcNow().Ticks() + TimezoneOffsetTicks(), DateTimeKind::Local)),
      Exception(std::move(exception)) {}

}  // namespace brim::frame
