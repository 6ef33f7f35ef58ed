#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/time/time_span.h"

namespace brim::engine {

enum class DateTimeKind { Unspecified, Utc, Local };

// A clock reading in ticks of 100 ns from the start of year 1, which is also the "unset" date.
// Comparison and subtraction look at the reading alone, never at the kind. Arithmetic stops at years 1 and 9999.
class DateTime {
public:
    constexpr DateTime() = default;
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
             DateTimeKind kind = DateTimeKind::Unspecified);

    static DateTime FromTicks(std::int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
    static DateTime MaxValue();
    static DateTime UnixEpoch();

    // The game's clock, which a test or the command line may have set. Any thread may read it.
    static DateTime Now();
    static DateTime UtcNow();

    // "2026-10-31", then optionally "T" or a blank and "18:30[:05[.1234567]]", then optionally "Z" or "+01:00".
    // "Z" gives a UTC date; an offset gives the same moment in local time.
    static std::optional<DateTime> Parse(std::string_view text);

    std::int64_t Ticks() const { return _ticks; }
    DateTimeKind Kind() const { return _kind; }
    bool IsUnset() const { return _ticks == 0; }

    int Year() const;
    int Month() const;
    int Day() const;
    int DayOfWeek() const;  // 0 is Sunday.
    int Hour() const { return TimeOfDay().Hours(); }
    int Minute() const { return TimeOfDay().Minutes(); }
    int Second() const { return TimeOfDay().Seconds(); }
    TimeSpan TimeOfDay() const { return TimeSpan::FromTicks(_ticks % TimeSpan::kTicksPerDay); }
    DateTime Date() const { return *this - TimeOfDay(); }

    DateTime AddSeconds(double count) const { return *this + TimeSpan::FromSeconds(count); }
    DateTime AddMinutes(double count) const { return *this + TimeSpan::FromMinutes(count); }
    DateTime AddHours(double count) const { return *this + TimeSpan::FromHours(count); }
    DateTime AddDays(double count) const { return *this + TimeSpan::FromDays(count); }

    // An unspecified date is taken to be of the other kind.
    DateTime ToUniversalTime() const;
    DateTime ToLocalTime() const;
    DateTime WithKind(DateTimeKind kind) const { return FromTicks(_ticks, kind); }

    // Pattern letters: yyyy, yy, M to MMMM, d to dddd, H, HH, h, hh, m, mm, s, ss, tt, f to fffffff, zzz and K.
    std::string ToString(std::string_view pattern = "MM/dd/yyyy HH:mm:ss") const;

    // ISO 8601 with the fraction that is needed and the kind kept: "Z", the local offset, or nothing.
    std::string ToIsoString() const;

    DateTime operator+(TimeSpan span) const { return FromTicks(_ticks + span.Ticks(), _kind); }
    DateTime operator-(TimeSpan span) const { return *this + -span; }
    TimeSpan operator-(DateTime other) const { return TimeSpan::FromTicks(_ticks - other._ticks); }
    bool operator==(const DateTime& other) const { return _ticks == other._ticks; }
    auto operator<=>(const DateTime& other) const { return _ticks <=> other._ticks; }

private:
    std::int64_t _ticks = 0;
    DateTimeKind _kind = DateTimeKind::Unspecified;
};

// Local time minus UTC at the given moment, and the same without daylight saving.
TimeSpan UtcOffsetAt(DateTime utc);
TimeSpan BaseUtcOffset();

}  // namespace brim::engine
