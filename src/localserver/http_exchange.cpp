#include "localserver/http_exchange.h"

#include <charconv>

#include "engine/core/ordered_map.h"

namespace brim::localserver {

std::string Request::Header(const std::string& name) const {
    const auto* value = Find(Headers, name);
    return value ? *value : "";
}

std::int64_t Request::Number(const std::string& name) const {
    if (const auto* text = Find(Query, name)) {
        std::int64_t number = 0;
        const auto* end = text->data() + text->size();
        if (const auto read = std::from_chars(text->data(), end, number); read.ec == std::errc() && read.ptr == end) {
            return number;
        }
    }
    throw Refusal(400, name + " must be a whole number");
}

Json Request::BodyObject() const {
    auto json = ParseJson(Body);
    // The parser takes a NUL for the end of the text, and would overlook whatever follows it.
    if (!json.is_object() || Body.find('\0') != std::string::npos) {
        throw Refusal(400, "The body must be a JSON object");
    }
    return json;
}

Response Response::Of(const Json& body) {
    return {DumpJson(body)};
}

// One body serves every reply format: the login services read "code", player data and voting "resultCode".
Response Response::Of(const Refusal& refusal) {
    return {DumpJson({{"code", refusal.Code}, {"resultCode", refusal.Code}, {"message", refusal.what()}}),
            refusal.Status};
}

}  // namespace brim::localserver
