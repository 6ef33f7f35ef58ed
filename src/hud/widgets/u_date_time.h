#pragma once

#include <string>
#include <string_view>

#include "engine/time/date_time.h"

namespace brim::hud {

// A date as settings write it: "10/24/2026 9:00". Any other text gives the unset date.
struct UDateTime {
    static constexpr auto kFormat = "MM/dd/yyyy H:mm";

    UDateTime(DateTime value = {}) : dateTime(value) {}
    UDateTime(std::string_view text);

    operator DateTime() const { return dateTime; }
    std::string ToString() const { return dateTime.ToString(kFormat); }

    DateTime dateTime;
};

}  // namespace brim::hud
