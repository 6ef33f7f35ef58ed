/*
 * Writes numbers by a picture or in short form, and reads them back. For a picture, a finite
 * number first becomes a Decimal, which is rounded digit by digit and then fitted to the picture
 * by Format; NaN and the infinities bypass this. Parsing and truncation each rest on one template
 * behind the public functions.
 */
#include "engine/text/number_format.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include <fmt/format.h>

namespace brim::engine {
namespace {

// A magnitude as decimal digits, of which the first `Point` stand before the point.
struct Decimal {
    std::string Digits;
    int Point;

    static Decimal Of(double magnitude, int significantDigits) {
        // 1234.5 at 7 digits is written "1.234500e+03" and becomes "1234500" with Point 4; 0.05
        // gets Point -1. This first rounding also removes binary noise: the double 2.675 lies
        // slightly below its name, yet at 15 digits it is 2.675 again and rounds to 2.68.
        const auto text = fmt::format("{:.{}e}", magnitude, significantDigits - 1);
        return {text[0] + text.substr(2, significantDigits - 1), std::stoi(text.substr(text.find('e') + 1)) + 1};
    }

    void RoundTo(int places) {
        // Leading zeros put the point inside the digits and leave room for a carry.
        const int lead = std::max(1, 1 - Point);
        Digits.insert(0, lead, '0');
        Point += lead;
        // Keeps one digit past the wanted places to decide the rounding. 9.996 at 2 places is
        // "09996" with Point 2; the 6 carries through "0999" and leaves "1000", which is 10.00.
        Digits.resize(Point + places + 1, '0');
        bool carry = Digits.back() >= '5';
        Digits.pop_back();
        // The loop has no other end than the carry's: the leading zero put in above stops it.
        for (auto digit = Digits.rbegin(); carry; ++digit) {
            carry = *digit == '9';
            *digit = carry ? '0' : static_cast<char>(*digit + 1);
        }
    }
};

std::string Format(Decimal number, bool negative, std::string_view picture) {
    // A picture without a point has an empty fraction part, so the number is rounded to a whole.
    const auto point = std::min(picture.find('.'), picture.size());
    const auto wholePicture = picture.substr(0, point),
               fractionPicture = picture.substr(std::min(point + 1, picture.size()));
    number.RoundTo(static_cast<int>(fractionPicture.size()));

    auto whole = number.Digits.substr(0, number.Point), fraction = number.Digits.substr(number.Point);
    whole.erase(0, whole.find_first_not_of('0'));
    // The leading zeros are gone by now, so 0.5 is ".5" by "#.0" and "0.5" by "0.0".
    whole.insert(0, std::max(std::ranges::count(wholePicture, '0') - std::ssize(whole), 0L), '0');
    if (wholePicture.find(',') != wholePicture.npos) {
        // Working from the right keeps the positions still to come valid: 1234567 becomes 1234,567
        // and then 1,234,567.
        for (auto at = std::ssize(whole) - 3; at > 0; at -= 3) {
            whole.insert(at, 1, ',');
        }
    }
    // Keeps digits up to the last that is not zero or the picture's last 0, whichever is further:
    // 2.50 by "#.0#" is "2.5". A search that finds nothing gives npos, and adding 1 wraps it to 0.
    fraction.resize(std::max(fraction.find_last_not_of('0') + 1, fractionPicture.rfind('0') + 1));
    // Judged after rounding, so -0.004 by "0.00" shows no sign.
    const bool showsSign = negative && number.Digits.find_first_not_of('0') != std::string::npos;
    return (showsSign ? "-" : "") + whole + (fraction.empty() ? "" : ".") + fraction;
}

std::string NonFinite(double value) {
    return std::isnan(value) ? "NaN" : value > 0 ? "Infinity" : "-Infinity";
}

std::string FormatReal(double value, int significantDigits, std::string_view picture) {
    return std::isfinite(value) ? Format(Decimal::Of(std::abs(value), significantDigits), value < 0, picture)
                                : NonFinite(value);
}

template <class T>
std::optional<T> Parse(std::string_view text) {
    text.remove_prefix(std::min(text.find_first_not_of(" \t\r\n"), text.size()));
    // from_chars takes no plus sign, so one is dropped here; "+-5" keeps its plus and is refused.
    text = text.substr(text.starts_with('+') && !text.starts_with("+-") ? 1 : 0);
    text = text.substr(0, text.find_last_not_of(" \t\r\n") + 1);
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() ? std::optional(value) : std::nullopt;
}

template <class T>
T Truncate(double value) {
    using Limits = std::numeric_limits<T>;
    if (std::isnan(value)) {
        return 0;
    }
    // The limits come first because casting a double that does not fit is undefined. The largest
    // int64 becomes 2^63 as a double, which no longer fits, hence >=.
    return value >= static_cast<double>(Limits::max()) ? Limits::max()
           : value <= Limits::min()                    ? Limits::min()
                                                       : static_cast<T>(value);
}

}  // namespace

std::string FormatNumber(double value, std::string_view picture) {
    return FormatReal(value, 15, picture);
}

std::string FormatNumber(float value, std::string_view picture) {
    return FormatReal(value, 7, picture);
}

std::string FormatNumber(std::int64_t value, std::string_view picture) {
    // Cuts the sign from the text, since the smallest int64 cannot be negated.
    const auto digits = std::to_string(value).substr(value < 0 ? 1 : 0);
    return Format({digits, static_cast<int>(digits.size())}, value < 0, picture);
}

std::string FormatNumber(int value, std::string_view picture) {
    return FormatNumber(std::int64_t{value}, picture);
}

std::string ToText(double value) {
    return std::isfinite(value) ? fmt::format("{:.15G}", value) : NonFinite(value);
}

std::string ToText(float value) {
    // 0.1f is a little over 0.1, which seven digits hide. Large values take an exponent: 12345678
    // gives "1.234568E+07".
    return std::isfinite(value) ? fmt::format("{:.7G}", value) : NonFinite(value);
}

std::string ToText(bool value) {
    return value ? "True" : "False";
}

std::optional<int> ParseInt(std::string_view text) {
    return Parse<int>(text);
}

std::optional<std::int64_t> ParseInt64(std::string_view text) {
    return Parse<std::int64_t>(text);
}

std::optional<double> ParseDouble(std::string_view text) {
    return Parse<double>(text);
}

int TruncateToInt(double value) {
    return Truncate<int>(value);
}

std::int64_t TruncateToInt64(double value) {
    return Truncate<std::int64_t>(value);
}

}  // namespace brim::engine
