/*
 * Shortens amounts by a table of thresholds and reports text that does not parse.
 */
#include "hud/widgets/currency_formatter.h"

#include "engine/text/number_format.h"
#include "frame/logging/logger.h"

namespace brim::hud {
namespace {

const auto Log = frame::LogManager::GetLogger("CurrencyFormatter");

struct Scale {
    double From;
    double Divisor;
    const char* Picture;
    const char* Suffix;
};

// The first row that fits wins, so thresholds must run from high to low. 12,345 meets 1e4 and
// gives 12.3K, while 5,000,000 meets 1e5 and gives 5,000K.
constexpr Scale kScales[] = {
    {1e11, 1e9, "#,0", "B"}, {1e10, 1e9, "0.#", "B"}, {1e8, 1e6, "#,0", "M"},
    {1e7, 1e6, "0.#", " M"}, {1e5, 1e3, "#,0", "K"},  {1e4, 1e3, "0.#", "K"},
};

}  // namespace

std::string CurrencyFormatter::Format(double amount) {
    for (const auto& scale : kScales) {
        if (amount >= scale.From) {
            return FormatNumber(amount / scale.Divisor, scale.Picture) + scale.Suffix;
        }
    }
    // Reached by amounts below 10,000, negative ones included.
    return FormatNumber(amount, "#,0");
}

std::string CurrencyFormatter::Format(std::string_view amount) {
    if (const auto number = ParseDouble(amount)) {
        return Format(*number);
    }
    Log.Error("Currency formatting error. The reason is: the amount is not a number");
    return {};
}

}  // namespace brim::hud
