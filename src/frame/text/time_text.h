#pragma once

#include <cstdint>
#include <string>

#include "engine/time/date_time.h"

// The texts of timers and countdowns. A time that has run past zero reads as zero.
namespace brim::frame {
namespace TimeSpanUtil {

TimeSpan AsTimeSpanFromSeconds(int seconds);
TimeSpan AsTimeSpanFromSeconds(float seconds);  // The fraction is dropped.

std::string GetFormattedTime(TimeSpan span);         // "26:03:04"
std::string GetLetterFormattedTime(TimeSpan span);   // "42s", "05m  30s", "02h 00m"
std::string GetHourFormattedTime(TimeSpan span);     // "26h "
std::string GetMinutesFormattedTime(TimeSpan span);  // "03:04", without the hours

}  // namespace TimeSpanUtil

namespace TimeExtension {

// "30:05:09", or "4 DAYS" (rounded up) above `daysCollapse` days. Below 1 it never collapses.
std::string ToTotalHoursMinSec(TimeSpan span, int daysCollapse = -1);

}  // namespace TimeExtension

namespace DateTimeExtensions {

// Whole seconds since 1970 of the clock reading as it stands: a local date is not converted first.
std::int64_t ToUnixTimestamp(DateTime date);

}  // namespace DateTimeExtensions
}  // namespace brim::frame
