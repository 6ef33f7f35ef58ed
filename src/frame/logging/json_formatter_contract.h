#pragma once

#include <string>
#include <string_view>

#include "engine/data/shape.h"

namespace brim::frame {

// Records to compact JSON text and back. Any thread may use it.
class IJsonFormatter {
public:
    virtual ~IJsonFormatter() = default;

    template <class T>
    std::string Serialize(const T& data) {
        return WriteText(ValueRef::To(data));
    }

    template <class T>
    T Deserialize(std::string_view jsonString) {
        T value{};
        ReadText(jsonString, ValueRef::To(value));
        return value;
    }

    virtual std::string WriteText(ValueRef value) = 0;
    virtual void ReadText(std::string_view text, ValueRef target) = 0;
};

}  // namespace brim::frame
