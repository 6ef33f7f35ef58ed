/*
 * Picks the first range whose lower bound the amount reaches, scales the amount and adds the
 * suffix.
 */
#include "progress/manager/string_extensions.h"

#include "engine/text/number_format.h"

namespace brim::progress {

std::string ToShortenedString(double value) {
    struct Range {
        double From;
        double Unit;
        const char* Picture;
        const char* Suffix;
    };
    // clang-format off
    static constexpr Range kRanges[] = {
        {1e11, 1e9, "#,0", "B"},
        {1e10, 1e9, "0.#", "B"},
        {1e8,  1e6, "#,0", "M"},
        {1e7,  1e6, "0.#", " M"},
        {1e5,  1e3, "#,0", "K"},
        {1e4,  1e3, "0.#", "K"},
    };
    // clang-format on
    for (const auto& range : kRanges) {
        // The table must run from large to small. 12,345 passes 1e4 and becomes 12.3K; 9,999 and
        // negative amounts match no row and are written in full.
        if (value >= range.From) {
            return FormatNumber(value / range.Unit, range.Picture) + range.Suffix;
        }
    }
    return FormatNumber(value, "#,0");
}

}  // namespace brim::progress
