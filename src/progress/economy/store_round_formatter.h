#pragma once

#include <cstdint>

namespace brim::progress {

// Cuts computed amounts to their leading digits, so that a price reads 430 and not 428.57.
struct StoreRoundFormatter {
    // A value of at least `fromDigits` digits keeps `fromDigits - round` of them; a shorter one becomes whole.
    static std::int64_t Format(double value, int fromDigits, int round, bool toUp);

    // To a multiple of ten to the power `round`.
    static std::int64_t DoFormat(double value, int round, bool toUp);
};

}  // namespace brim::progress
