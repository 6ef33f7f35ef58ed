/*
 * Does the work behind the enum templates on plain numbers and entry tables, leaving only the
 * casts to the templates. Text is matched against the names first and read as a number only after
 * that.
 */
#include "frame/tools/enum_ext.h"

#include <cctype>
#include <charconv>

#include <fmt/format.h>

namespace brim::frame {

int detail::ConvertEnumText(const std::string& text, TypeId source, TypeId target,
                            std::span<const EnumEntry> targetEntries) {
    // Takes an unsigned char because std::tolower is undefined for negative values other than EOF.
    const auto lower = [](unsigned char letter) { return std::tolower(letter); };
    for (const auto& entry : targetEntries) {
        if (std::ranges::equal(entry.Name, text, {}, lower, lower)) {
            return entry.Value;
        }
    }
    // Serves source values without a name, whose text is their number: "7" gives 7. Unlike
    // RequireEnumValue, this does not ask whether the target defines it.
    if (int number = 0; std::from_chars(text.data(), text.data() + text.size(), number).ec == std::errc()) {
        return number;
    }
    throw InvalidOperationException(fmt::format("Could not convert {} [{}] to {}", source.Name(), text, target.Name()),
                                    std::make_exception_ptr(ArgumentException("No value is named " + text)));
}

void detail::RequireEnumValue(int number, TypeId type, std::span<const EnumEntry> entries) {
    if (std::ranges::find(entries, number, &EnumEntry::Value) == entries.end()) {
        throw IncorrectConvertToEnumException(fmt::format("Can't convert {0} to Enum {1}", number, type.Name()));
    }
}

}  // namespace brim::frame
