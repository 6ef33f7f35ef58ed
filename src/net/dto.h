#pragma once

#include <memory>
#include <optional>
#include <string>
#include <typeinfo>

#include "engine/core/ordered_map.h"
#include "engine/data/shape.h"

namespace brim::net {

// Named texts in the order they were added: the fields of a request, or its headers. A value may be absent.
using StringMap = OrderedMap<std::string, std::optional<std::string>>;

// A record of any type on its way to or from the server, or none. It lets the whole road of a call be compiled once.
class Dto {
public:
    Dto() = default;

    template <class T>
    static Dto Of(T record) {
        Dto dto;
        dto._record = std::make_shared<T>(std::move(record));
        dto._shape = &ShapeOf<T>();
        dto._type = &typeid(T);
        return dto;
    }

    explicit operator bool() const { return _record != nullptr; }
    ValueRef Value() const { return {_record.get(), _shape}; }

    // For log lines; "null" when there is no record.
    std::string TypeName() const;

    template <class T>
    std::shared_ptr<T> As() const {
        return std::static_pointer_cast<T>(_record);
    }

private:
    std::shared_ptr<void> _record;
    const Shape* _shape = nullptr;
    const std::type_info* _type = nullptr;
};

// Names a type of record by making an empty one.
using DtoType = Dto (*)();

template <class T>
inline constexpr DtoType kDtoType = [] { return Dto::Of(T()); };

}  // namespace brim::net
