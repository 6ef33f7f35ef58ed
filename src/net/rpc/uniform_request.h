#pragma once

#include "net/dto.h"

namespace brim::net {

namespace UniformRequestField {
inline constexpr const char* SessionToken = "sessionToken";
inline constexpr const char* BonusId = "bonusId";
inline constexpr const char* UserId = "userId";
inline constexpr const char* SessionId = "sessionId";
inline constexpr const char* BonusTypeId = "bonusTypeId";
}  // namespace UniformRequestField

// A request of a few named texts, sent as a JSON object or as a query. A key that is set again keeps its place.
class UniformRequest {
    using Text = std::optional<std::string>;

public:
    UniformRequest& WithField(const std::string& key, Text value) {
        _fields[key] = std::move(value);
        return *this;
    }
    UniformRequest& WithField(const std::string& key, std::int64_t value) {
        return WithField(key, std::to_string(value));
    }
    UniformRequest& WithFieldIfNotNull(const std::string& key, Text value) {
        return value && !value->empty() ? WithField(key, std::move(value)) : *this;
    }

    UniformRequest& WithSessionToken(Text value) { return WithField(UniformRequestField::SessionToken, value); }
    UniformRequest& WithUserId(Text value) { return WithField(UniformRequestField::UserId, value); }
    UniformRequest& WithSessionId(Text value) { return WithField(UniformRequestField::SessionId, value); }

    const StringMap& Fields() const { return _fields; }

private:
    StringMap _fields;
};

}  // namespace brim::net
