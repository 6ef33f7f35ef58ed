#include "progress/economy/store_round_formatter.h"

#include "engine/text/number_format.h"

namespace brim::progress {

// Single precision is part of the rule: it keeps a quotient such as 43.000000001 from going up to 44.
std::int64_t StoreRoundFormatter::Format(double value, int fromDigits, int round, bool toUp) {
    const int digits = static_cast<int>(std::to_string(TruncateToInt(value)).size());
    return DoFormat(value, digits < fromDigits ? 0 : round + digits - fromDigits, toUp);
}

std::int64_t StoreRoundFormatter::DoFormat(double value, int round, bool toUp) {
    const int step = std::max(TruncateToInt(std::pow(10.0, round)), 1);
    const float steps = toUp ? std::ceil(static_cast<float>(value) / static_cast<float>(step))
                             : std::floor(static_cast<float>(value / step));
    return std::int64_t{TruncateToInt(steps)} * step;
}

}  // namespace brim::progress
