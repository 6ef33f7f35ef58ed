#pragma once

#include <string>
#include <string_view>

#include "net/dto.h"

namespace brim::net {

// The format of the bodies of server calls.
class IDtoFormatter {
public:
    virtual ~IDtoFormatter() = default;

    // The literal null gives none.
    virtual Dto Deserialize(DtoType type, std::string_view strData) = 0;

    // As UTF-16, little-endian, without a byte-order mark.
    virtual std::u16string Serialize(const Dto& dto) = 0;
};

namespace serialization {

// The format of the telemetry event stream.
class IDtoFormatter {
public:
    virtual ~IDtoFormatter() = default;
    virtual std::string Serialize(ValueRef value) = 0;
    virtual void Deserialize(std::string_view text, ValueRef target) = 0;

    template <class T>
    T Deserialize(std::string_view text) {
        T value{};
        Deserialize(text, ValueRef::To(value));
        return value;
    }
};

}  // namespace serialization
}  // namespace brim::net
