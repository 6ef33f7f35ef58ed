#include "frame/logging/entry.h"

namespace brim::frame {
namespace {

// Taken once: a change of clocks during a run does not make the log jump.
std::int64_t TimezoneOffsetTicks() {
    static const auto ticks = UtcOffsetAt(DateTime::UtcNow()).Ticks();
    return ticks;
}

}  // namespace

Entry::Entry(LogLevel level, std::string tag, std::string message, LogCategory category, std::exception_ptr exception)
    : Level(level),
      Tag(std::move(tag)),
      Message(std::move(message)),
      Category(category),
      TimeStamp(DateTime::FromTicks(DateTime::UtcNow().Ticks() + TimezoneOffsetTicks(), DateTimeKind::Local)),
      Exception(std::move(exception)) {}

}  // namespace brim::frame
