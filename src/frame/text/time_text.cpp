/*
 * Turns time spans into display texts. The TimeSpanUtil formatters first pass the span through
 * ReadingOf, which clamps it at zero and splits it into whole hours, minutes and seconds, so they
 * differ only in layout. ToTotalHoursMinSec falls back on the same clock layout unless the span is
 * long enough to collapse into days.
 */
#include "frame/text/time_text.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

namespace brim::frame {
namespace {

struct Reading {
    int Hours;
    int Minutes;
    int Seconds;
};

Reading ReadingOf(TimeSpan span) {
    span = std::max(span, TimeSpan());
    // Days are folded into the hours: 1 day, 2 hours and 3 minutes reads as 26 hours and 3
    // minutes.
    return {span.Days() * 24 + span.Hours(), span.Minutes(), span.Seconds()};
}

}  // namespace

TimeSpan TimeSpanUtil::AsTimeSpanFromSeconds(int seconds) {
    return TimeSpan::FromSeconds(seconds);
}

TimeSpan TimeSpanUtil::AsTimeSpanFromSeconds(float seconds) {
    return TimeSpan::FromSeconds(std::trunc(seconds));
}

std::string TimeSpanUtil::GetFormattedTime(TimeSpan span) {
    const auto [hours, minutes, seconds] = ReadingOf(span);
    return fmt::format("{:02}:{:02}:{:02}", hours, minutes, seconds);
}

std::string TimeSpanUtil::GetLetterFormattedTime(TimeSpan span) {
    const auto [hours, minutes, seconds] = ReadingOf(span);
    if (hours > 0) {
        return fmt::format("{:02}h {:02}m", hours, minutes);
    }
    return minutes > 0 ? fmt::format("{:02}m  {:02}s", minutes, seconds) : fmt::format("{:02}s", seconds);
}

std::string TimeSpanUtil::GetHourFormattedTime(TimeSpan span) {
    return fmt::format("{}h ", ReadingOf(span).Hours);
}

std::string TimeSpanUtil::GetMinutesFormattedTime(TimeSpan span) {
    const auto reading = ReadingOf(span);
    return fmt::format("{:02}:{:02}", reading.Minutes, reading.Seconds);
}

std::string TimeExtension::ToTotalHoursMinSec(TimeSpan span, int daysCollapse) {
    // Exactly `daysCollapse` days does not collapse yet: with 3, three days give "72:00:00" and
    // one second more gives "4 DAYS".
    if (daysCollapse >= 1 && span.TotalDays() > daysCollapse) {
        return fmt::format("{0} DAYS", static_cast<int>(std::ceil(span.TotalDays())));
    }
    return TimeSpanUtil::GetFormattedTime(span);
}

std::int64_t DateTimeExtensions::ToUnixTimestamp(DateTime date) {
    return (date - DateTime::UnixEpoch()).Ticks() / TimeSpan::kTicksPerSecond;
}

}  // namespace brim::frame
