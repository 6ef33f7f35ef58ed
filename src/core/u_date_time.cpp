/*
 * Reorders month-first text into the ISO form handed to DateTime::Parse, padding the hour, so
 * "9:00" becomes "09:00".
 */
#include "core/u_date_time.h"

#include <fmt/format.h>

namespace brim::core {

UDateTime::UDateTime(std::string_view text) {
    // The length is tested first, which keeps the indexing in bounds; 15 characters mean a
    // one-digit hour.
    if ((text.size() == 15 || text.size() == 16) && text[2] == '/' && text[5] == '/' && text[10] == ' ') {
        const auto iso =
            fmt::format("{}-{}-{} {:0>5}", text.substr(6, 4), text.substr(0, 2), text.substr(3, 2), text.substr(11));
        dateTime = DateTime::Parse(iso).value_or(DateTime());
    }
}

}  // namespace brim::core
