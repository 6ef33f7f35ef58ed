#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/core.h"

namespace brim::engine {

// An enumeration whose names are shown, stored or sent lists them in a function beside it:
//
//     constexpr auto EnumEntries(Season) {
//         return std::to_array<EnumEntry>({{Season::Summer, "Summer"}, {Season::Winter, "Winter"}});
//     }
struct EnumEntry {
    template <class TEnum>
    constexpr EnumEntry(TEnum value, std::string_view name) : Value(static_cast<int>(value)), Name(name) {}

    int Value;
    std::string_view Name;
};

template <class TEnum>
concept NamedEnum = requires(TEnum value) { EnumEntries(value); };

template <NamedEnum TEnum>
std::span<const EnumEntry> EntriesOf() {
    static constexpr auto kEntries = EnumEntries(TEnum{});
    return kEntries;
}

// A value without a name reads as its number.
template <NamedEnum TEnum>
std::string NameOf(TEnum value) {
    for (const auto& entry : EntriesOf<TEnum>()) {
        if (entry.Value == static_cast<int>(value)) {
            return std::string(entry.Name);
        }
    }
    return std::to_string(static_cast<int>(value));
}

}  // namespace brim::engine
