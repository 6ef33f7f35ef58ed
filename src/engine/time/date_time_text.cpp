/*
 * Writes dates by pattern and reads them back from text. Writing cuts the pattern into runs of one
 * repeated letter and turns each run into a field. Reading passes one Scanner through the date and
 * time first and the zone second, each going on where the last stopped. Failures inside travel as
 * exceptions, and Parse turns them into an empty result.
 */
#include <array>
#include <cctype>

#include <fmt/format.h>

#include "engine/core/errors.h"
#include "engine/time/date_time.h"

namespace brim::engine {
namespace {

constexpr std::array<std::string_view, 12> kMonths = {"January",   "February", "March",    "April",
                                                      "May",       "June",     "July",     "August",
                                                      "September", "October",  "November", "December"};
// In the order of DayOfWeek, which indexes it, so Sunday must stay first.
constexpr std::array<std::string_view, 7> kDays = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                   "Thursday", "Friday", "Saturday"};

std::string OffsetText(DateTime date) {
    // ToUniversalTime takes an unspecified date for a local one, so that gets the local offset
    // too.
    const auto offset = date.Kind() == DateTimeKind::Utc ? TimeSpan() : UtcOffsetAt(date.ToUniversalTime());
    // Hours and minutes of a negative span are both negative, so the sign is written once from the
    // whole offset. That also keeps it for -00:30, whose hours are 0.
    return fmt::format("{}{:02}:{:02}", offset < TimeSpan() ? '-' : '+', std::abs(offset.Hours()),
                       std::abs(offset.Minutes()));
}

std::string Fraction(DateTime date) {
    return fmt::format("{:07}", date.Ticks() % TimeSpan::kTicksPerSecond);
}

std::string Field(DateTime date, char letter, std::size_t width) {
    // The run's length is the least number of digits: 7 gives "7" for one letter and "07" for two.
    const auto number = [width](int value) { return fmt::format("{:0{}}", value, width); };
    const auto name = [width](std::string_view full) { return std::string(width == 3 ? full.substr(0, 3) : full); };
    switch (letter) {
        case 'y': return number(width <= 2 ? date.Year() % 100 : date.Year());
        case 'M': return width <= 2 ? number(date.Month()) : name(kMonths[date.Month() - 1]);
        case 'd': return width <= 2 ? number(date.Day()) : name(kDays[date.DayOfWeek()]);
        case 'H': return number(date.Hour());
        // Maps 0 to 12, 12 to 12 and 13 to 1, so midnight and noon both read 12.
        case 'h': return number((date.Hour() + 11) % 12 + 1);
        case 'm': return number(date.Minute());
        case 's': return number(date.Second());
        // Cuts the fraction without rounding, so the text never runs ahead of the clock. More than
        // seven letters still give seven digits.
        case 'f': return Fraction(date).substr(0, width);
        case 't': return date.Hour() < 12 ? "AM" : "PM";
        case 'z': return OffsetText(date);
        case 'K':
            return date.Kind() == DateTimeKind::Utc ? "Z" : date.Kind() == DateTimeKind::Local ? OffsetText(date) : "";
        // Anything else stands for itself, which is how dashes, colons and the "T" of an ISO date
        // get through.
        default: return std::string(width, letter);
    }
}

// Takes a date's text apart from left to right; whatever does not fit throws.
class Scanner {
public:
    // Holds a view, so the text must outlive the scanner.
    explicit Scanner(std::string_view text) : _rest(text) {}

    bool AtEnd() const { return _rest.empty(); }
    // The cast matters for bytes beyond ASCII: isdigit is undefined for negative values.
    bool AtDigit() const { return !AtEnd() && std::isdigit(static_cast<unsigned char>(_rest.front())); }

    bool Skip(char expected) {
        const bool found = _rest.starts_with(expected);
        _rest.remove_prefix(found ? 1 : 0);
        return found;
    }

    // Takes exactly this many digits, after the lead character if one is given; 0 means no lead.
    int Number(int digits, char lead = 0) {
        if (lead && !Skip(lead)) {
            throw FormatException();
        }
        int value = 0;
        for (; digits > 0; --digits, _rest.remove_prefix(1)) {
            if (!AtDigit()) {
                throw FormatException();
            }
            value = value * 10 + (_rest.front() - '0');
        }
        return value;
    }

private:
    std::string_view _rest;
};

DateTime ScanReading(Scanner& in) {
    // Declarators are evaluated from left to right, so the reads follow the order of the text.
    const int year = in.Number(4), month = in.Number(2, '-'), day = in.Number(2, '-');
    if (!in.Skip('T') && !in.Skip(' ')) {
        return {year, month, day};
    }
    const int hour = in.Number(2), minute = in.Number(2, ':'), second = in.Skip(':') ? in.Number(2) : 0;
    std::int64_t fraction = 0;
    if (in.Skip('.')) {
        // Each digit is worth a tenth of the one before: ".25" gives 2 × 1,000,000 + 5 × 100,000
        // ticks. From the eighth digit on the worth is 0, so further digits are read but add
        // nothing.
        for (auto worth = TimeSpan::kTicksPerSecond / 10; in.AtDigit(); worth /= 10) {
            fraction += in.Number(1) * worth;
        }
    }
    return DateTime(year, month, day, hour, minute, second) + TimeSpan::FromTicks(fraction);
}

DateTime ScanZone(Scanner& in, DateTime reading) {
    if (in.Skip('Z')) {
        return reading.WithKind(DateTimeKind::Utc);
    }
    const int sign = in.Skip('+') ? 1 : in.Skip('-') ? -1 : 0;
    if (sign == 0) {
        return reading;
    }
    const int hours = in.Number(2);
    in.Skip(':');
    const auto offset = TimeSpan::FromMinutes(sign * (hours * 60 + in.Number(2)));
    // An unset date skips the shift, since 00:00 with "-01:00" would become 01:00 and count as
    // set.
    return (reading.IsUnset() ? reading : reading - offset).WithKind(DateTimeKind::Utc).ToLocalTime();
}

}  // namespace

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    try {
        Scanner in(text);
        const auto date = ScanZone(in, ScanReading(in));
        // Text left over after the zone makes the whole date invalid.
        return in.AtEnd() ? std::optional(date) : std::nullopt;
    } catch (const Exception&) {
        return std::nullopt;
    }
}

std::string DateTime::ToString(std::string_view pattern) const {
    std::string text;
    while (!pattern.empty()) {
        // A run that reaches the end of the pattern finds no other letter, and the minimum turns
        // that into the remaining length.
        const auto width = std::min(pattern.find_first_not_of(pattern.front()), pattern.size());
        text += Field(*this, pattern.front(), width);
        pattern.remove_prefix(width);
    }
    return text;
}

std::string DateTime::ToIsoString() const {
    auto fraction = "." + Fraction(*this);
    // Strips trailing zeros and a bare point: ".2500000" becomes ".25". For ".0000000" nothing is
    // found, and npos + 1 wraps to 0, so all of it goes.
    fraction.erase(fraction.find_last_not_of(".0") + 1);
    return ToString("yyyy-MM-ddTHH:mm:ss") + fraction + ToString("K");
}

}  // namespace brim::engine
