#pragma once

#include <fmt/format.h>

#include "engine/core/enum_names.h"
#include "engine/core/type_name.h"

namespace brim::libs {

// A key of any type, as well as it can be shown in a message.
template <class T>
std::string KeyText(const T& key) {
    if constexpr (NamedEnum<T>) {
        return NameOf(key);
    } else if constexpr (std::is_enum_v<T>) {
        return std::to_string(static_cast<int>(key));
    } else if constexpr (std::is_arithmetic_v<T> || std::is_convertible_v<T, std::string_view>) {
        return fmt::to_string(key);
    } else {
        return TypeId::Of<T>().Name();
    }
}

}  // namespace brim::libs
