#pragma once

#include <string>
#include <string_view>

#include "engine/data/shape.h"

namespace brim::core {

// A date as settings write it: "10/24/2026 9:00", read in no other form. Any other text gives the unset date, and
// the date is written back in the same form.
struct UDateTime {
    using StoredAsText = void;
    static constexpr auto kFormat = "MM/dd/yyyy H:mm";

    UDateTime(DateTime value = {}) : dateTime(value) {}
    UDateTime(std::string_view text);

    operator DateTime() const { return dateTime; }
    std::string ToString() const { return dateTime.ToString(kFormat); }

    DateTime dateTime;
};

}  // namespace brim::core
