/*
 * Turns a count of ticks into calendar fields and back, and moves readings between UTC and local
 * time. Whole days go through the chrono calendar, shifted between year 1 and 1970, while the time
 * of day stays plain arithmetic. Results are built by FromTicks, which keeps them in range.
 */
#include "engine/time/date_time.h"

#include <algorithm>
#include <chrono>
#include <ctime>

#include "engine/core/errors.h"

namespace brim::engine {
namespace {

namespace chrono = std::chrono;

constexpr std::int64_t kDaysBeforeUnixEpoch = 719'162;
// One tick short of the first day past the range, so the whole last day of 9999 still fits.
constexpr std::int64_t kMaxTicks = 3'652'059 * TimeSpan::kTicksPerDay - 1;

chrono::year_month_day CalendarDay(std::int64_t ticks) {
    // The division drops the time of day. Ticks are never negative here, so it rounds down to the
    // right day.
    return chrono::sys_days(chrono::days(ticks / TimeSpan::kTicksPerDay - kDaysBeforeUnixEpoch));
}

}  // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind) : _kind(kind) {
    const auto within = [](int value, int low, int high) { return value >= low && value <= high; };
    const auto date = chrono::year(year) / month / day;
    // The plain integers are checked as well as the date, since chrono's month and day hold only
    // small values and may not preserve a large one. The date's own check catches days such as
    // February 30.
    if (!within(year, 1, 9999) || !within(month, 1, 12) || !within(day, 1, 31) || !date.ok() || !within(hour, 0, 23) ||
        !within(minute, 0, 59) || !within(second, 0, 59)) {
        throw ArgumentOutOfRangeException("No such date");
    }
    const std::int64_t days = chrono::sys_days(date).time_since_epoch().count() + kDaysBeforeUnixEpoch;
    _ticks = (((days * 24 + hour) * 60 + minute) * 60 + second) * TimeSpan::kTicksPerSecond;
}

DateTime DateTime::FromTicks(std::int64_t ticks, DateTimeKind kind) {
    DateTime date;
    // Adding a span from TimeSpan's factories can't overflow before this clamp: about 3.2e18 plus
    // 4e18 stays below the 9.2e18 of the type.
    date._ticks = std::clamp<std::int64_t>(ticks, 0, kMaxTicks);
    date._kind = kind;
    return date;
}

DateTime DateTime::MaxValue() {
    return FromTicks(kMaxTicks);
}

DateTime DateTime::UnixEpoch() {
    return FromTicks(kDaysBeforeUnixEpoch * TimeSpan::kTicksPerDay, DateTimeKind::Utc);
}

DateTime DateTime::Now() {
    return UtcNow().ToLocalTime();
}

int DateTime::Year() const {
    return static_cast<int>(CalendarDay(_ticks).year());
}

int DateTime::Month() const {
    return static_cast<int>(static_cast<unsigned>(CalendarDay(_ticks).month()));
}

int DateTime::Day() const {
    return static_cast<int>(static_cast<unsigned>(CalendarDay(_ticks).day()));
}

int DateTime::DayOfWeek() const {
    return static_cast<int>(chrono::weekday(CalendarDay(_ticks)).c_encoding());
}

// The unset date stays unset in every time zone.
DateTime DateTime::ToUniversalTime() const {
    if (_kind == DateTimeKind::Utc || IsUnset()) {
        return WithKind(DateTimeKind::Utc);
    }
    // The offset depends on the moment being looked for; the second guess is right across a change of clocks.
    return (*this - UtcOffsetAt(*this - UtcOffsetAt(*this))).WithKind(DateTimeKind::Utc);
}

DateTime DateTime::ToLocalTime() const {
    if (_kind == DateTimeKind::Local || IsUnset()) {
        return WithKind(DateTimeKind::Local);
    }
    return (*this + UtcOffsetAt(*this)).WithKind(DateTimeKind::Local);
}

// Looks at the reading alone, so ToUniversalTime can pass in guesses. Say clocks jump from 02:00
// to 03:00 as the offset goes from -5 to -4 hours: local 03:30 read as UTC gives -5, hence 08:30,
// whose offset of -4 gives the right 07:30.
TimeSpan UtcOffsetAt(DateTime utc) {
    const std::time_t seconds = (utc - DateTime::UnixEpoch()).Ticks() / TimeSpan::kTicksPerSecond;
    std::tm local{};
    localtime_r(&seconds, &local);
    return TimeSpan::FromMinutes(static_cast<int>(local.tm_gmtoff / 60));
}

TimeSpan BaseUtcOffset() {
    // Summer time moves the clocks forward in one half of the year or the other.
    const int year = DateTime::UtcNow().Year();
    // The smaller offset is the one without summer time, in either hemisphere: +1 and +2 hours
    // give +1, +11 and +10 give +10.
    return std::min(UtcOffsetAt(DateTime(year, 1, 1)), UtcOffsetAt(DateTime(year, 7, 1)));
}

}  // namespace brim::engine
