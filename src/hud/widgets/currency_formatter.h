#pragma once

#include <string>
#include <string_view>

#include "engine/core/core.h"

namespace brim::hud {

// Amounts as the screen shows them: small ones in full, larger ones in K, M or B.
class CurrencyFormatter {
public:
    static std::string Format(double amount);

    // A text that is not a number is logged, and gives the empty text.
    static std::string Format(std::string_view amount);
};

}  // namespace brim::hud
