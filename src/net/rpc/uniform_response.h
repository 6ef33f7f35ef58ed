#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "net/dto.h"

namespace brim::net {

// A record of type T, or none. Along the road of a call the type is left out, and the record is a Dto.
template <class T>
using DataOf = std::conditional_t<std::is_void_v<T>, Dto, std::shared_ptr<T>>;

// A reply that could be read: its data, or the server's error code.
template <class T = void>
struct UniformResponse {
    static UniformResponse FromData(DataOf<T> data) { return {.Data = std::move(data), .IsSuccessful = true}; }
    static UniformResponse FromErrorCode(std::int64_t errorCode) { return {.ErrorCode = errorCode}; }

    template <class TData>
    UniformResponse<TData> As() const {
        return {Data.template As<TData>(), IsSuccessful, ErrorCode, ErrorDescription};
    }

    DataOf<T> Data;
    bool IsSuccessful = false;
    std::int64_t ErrorCode = 0;
    std::optional<std::string> ErrorDescription;
};

}  // namespace brim::net
