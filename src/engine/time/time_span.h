/*
 * Holds a length of time as one signed count of ticks, so sums and comparisons are exact integer
 * work. Fractions enter through the factories and the multiplication, which share one rounding
 * step that also tames values out of range. The readers either split the count into clock-like
 * parts or give the whole of it in one unit.
 */
#pragma once

#include <compare>
#include <cstdint>

#include "engine/core/core.h"

namespace brim::engine {

// A signed length of time in ticks of 100 ns.
class TimeSpan {
public:
    static constexpr std::int64_t kTicksPerMillisecond = 10'000;
    static constexpr std::int64_t kTicksPerSecond = kTicksPerMillisecond * 1000;
    static constexpr std::int64_t kTicksPerMinute = kTicksPerSecond * 60;
    static constexpr std::int64_t kTicksPerHour = kTicksPerMinute * 60;
    static constexpr std::int64_t kTicksPerDay = kTicksPerHour * 24;

    constexpr TimeSpan() = default;

    // Takes the count as it is, without the limit that the factories below apply.
    static constexpr TimeSpan FromTicks(std::int64_t ticks) { return TimeSpan(ticks); }
    static constexpr TimeSpan FromMilliseconds(double count) { return Rounded(count * kTicksPerMillisecond); }
    static constexpr TimeSpan FromSeconds(double count) { return Rounded(count * kTicksPerSecond); }
    static constexpr TimeSpan FromMinutes(double count) { return Rounded(count * kTicksPerMinute); }
    static constexpr TimeSpan FromHours(double count) { return Rounded(count * kTicksPerHour); }
    static constexpr TimeSpan FromDays(double count) { return Rounded(count * kTicksPerDay); }

    constexpr std::int64_t Ticks() const { return _ticks; }
    constexpr int Days() const { return static_cast<int>(_ticks / kTicksPerDay); }
    // The part left over after whole days, not the total. Division truncates toward zero, so the
    // parts of a negative span are negative too: -90 minutes gives -1 hour and -30 minutes.
    constexpr int Hours() const { return static_cast<int>(_ticks / kTicksPerHour % 24); }
    constexpr int Minutes() const { return static_cast<int>(_ticks / kTicksPerMinute % 60); }
    constexpr int Seconds() const { return static_cast<int>(_ticks / kTicksPerSecond % 60); }
    constexpr int Milliseconds() const { return static_cast<int>(_ticks / kTicksPerMillisecond % 1000); }

    // The Total readers give the whole span in one unit, with its fraction: 36 hours are 1.5 days
    // here but 1 in Days.
    constexpr double TotalDays() const { return static_cast<double>(_ticks) / kTicksPerDay; }
    constexpr double TotalHours() const { return static_cast<double>(_ticks) / kTicksPerHour; }
    constexpr double TotalMinutes() const { return static_cast<double>(_ticks) / kTicksPerMinute; }
    constexpr double TotalSeconds() const { return static_cast<double>(_ticks) / kTicksPerSecond; }
    constexpr double TotalMilliseconds() const { return static_cast<double>(_ticks) / kTicksPerMillisecond; }

    constexpr TimeSpan operator-() const { return TimeSpan(-_ticks); }
    // Doesn't saturate. Two spans at the limit of Rounded add up to 8e18, which still fits below
    // about 9.2e18, but a longer chain of sums can pass it.
    constexpr TimeSpan operator+(TimeSpan other) const { return TimeSpan(_ticks + other._ticks); }
    constexpr TimeSpan operator-(TimeSpan other) const { return TimeSpan(_ticks - other._ticks); }
    // Goes through a double, so beyond 2^53 ticks, some 28 years, single ticks may be lost even
    // with a factor of 1.
    constexpr TimeSpan operator*(double factor) const { return Rounded(static_cast<double>(_ticks) * factor); }
    constexpr TimeSpan& operator+=(TimeSpan other) { return *this = *this + other; }
    constexpr TimeSpan& operator-=(TimeSpan other) { return *this = *this - other; }
    // Defaulting this also supplies ==.
    constexpr auto operator<=>(const TimeSpan&) const = default;

private:
    constexpr explicit TimeSpan(std::int64_t ticks) : _ticks(ticks) {}

    // Spans come from saves and servers too: nonsense saturates, well short of where sums would overflow.
    static constexpr TimeSpan Rounded(double ticks) {
        constexpr double kLimit = 4e18;
        // NaN fails each comparison, also the one with itself, and ends as 0. The bounds must come
        // before the cast, which is undefined for a value that doesn't fit.
        const double bounded = ticks > kLimit ? kLimit : ticks < -kLimit ? -kLimit : ticks == ticks ? ticks : 0;
        // The cast truncates, so half a tick is added away from zero first: 2.5 becomes 3 and -2.5
        // becomes -3.
        return TimeSpan(static_cast<std::int64_t>(bounded + (bounded < 0 ? -0.5 : 0.5)));
    }

    std::int64_t _ticks = 0;
};

}  // namespace brim::engine
