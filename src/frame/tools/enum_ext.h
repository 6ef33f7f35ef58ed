#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/enum_names.h"
#include "engine/core/errors.h"
#include "engine/core/type_name.h"

namespace brim::frame {

struct IncorrectConvertToEnumException : Exception {
    using Exception::Exception;
};

namespace detail {
int ConvertEnumText(const std::string& text, TypeId source, TypeId target, std::span<const EnumEntry> targetEntries);
void RequireEnumValue(int number, TypeId type, std::span<const EnumEntry> entries);
}  // namespace detail

namespace EnumExt {

// Every declared value, in ascending order.
template <NamedEnum T>
std::vector<T> EnumToArray() {
    std::vector<T> values;
    for (const auto& entry : EntriesOf<T>()) {
        values.push_back(static_cast<T>(entry.Value));
    }
    std::ranges::sort(values);
    return values;
}

// The value of the same name, whatever its case; InvalidOperationException when there is none.
// A value without a name keeps its number.
template <NamedEnum TEnum, NamedEnum TSource>
TEnum ConvertEnumToEnum(TSource value) {
    return static_cast<TEnum>(
        detail::ConvertEnumText(NameOf(value), TypeId::Of<TSource>(), TypeId::Of<TEnum>(), EntriesOf<TEnum>()));
}

}  // namespace EnumExt

namespace SafeConverter {

// Throws IncorrectConvertToEnumException for a number that the enumeration does not define.
template <NamedEnum TEnum>
TEnum TryToConvertIntToEnum(int number) {
    detail::RequireEnumValue(number, TypeId::Of<TEnum>(), EntriesOf<TEnum>());
    return static_cast<TEnum>(number);
}

}  // namespace SafeConverter
}  // namespace brim::frame
