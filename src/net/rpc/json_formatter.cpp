/*
 * Converts between DTOs and JSON text by way of the shared JSON helpers. Both ways of reading go
 * through LogFailure, while writing logs nothing itself.
 */
#include "net/rpc/json_formatter.h"

#include <codecvt>
#include <locale>

#include <nlohmann/json.hpp>

#include "engine/data/json.h"
#include "frame/logging/logger.h"

namespace brim::net {
namespace {

const auto Log = frame::LogManager::GetLogger("JsonFormatter");

template <class TRead>
auto LogFailure(TRead read) {
    try {
        return read();
    } catch (...) {
        Log.Error("Failed to deserialize object => ", std::current_exception());
        // A bare throw passes on the original exception with its type intact.
        throw;
    }
}

}  // namespace

Dto JsonFormatter::Deserialize(DtoType type, std::string_view strData) {
    return LogFailure([&] {
        const auto json = ParseJson(strData);
        // Tested before an object is made, so null gives an empty Dto, which Serialize writes as
        // null again.
        if (json.is_null()) {
            return Dto();
        }
        auto dto = type();
        ReadJson(json, dto.Value());
        return dto;
    });
}

std::u16string JsonFormatter::Serialize(const Dto& dto) {
    // The text is UTF-8 until this conversion, which throws std::range_error on malformed bytes.
    return std::wstring_convert<std::codecvt_utf8_utf16<char16_t>, char16_t>().from_bytes(dto ? Serialize(dto.Value())
                                                                                              : "null");
}

std::string JsonFormatter::Serialize(ValueRef value) {
    return WriteJsonText(value);
}

void JsonFormatter::Deserialize(std::string_view text, ValueRef target) {
    LogFailure([&] { ReadJsonText(text, target); });
}

}  // namespace brim::net
