#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/time/date_time.h"

namespace brim::net {

// What the game reads from the token of its session.
struct SessionToken {
    std::string UserId;
    std::string SessionId;
    DateTime Expiration;
    std::string Token;
};

// The signature is the server's business and is not checked here.
namespace SessionTokenParser {
// Throws AppException, which never quotes the token.
SessionToken Parse(const std::string& jwtSessionToken);
}  // namespace SessionTokenParser

// A JSON Web Token: header, body and signature, joined by dots.
struct JwtToken {
    explicit JwtToken(std::string jwtToken);
    static DateTime CalculateExpiration(std::int64_t seconds);

    std::string Token;
    std::string DecodedBody;
};

namespace Int64JsonWrapper {
// Puts quotes round the number that follows the first occurrence of the key, so that all its digits arrive.
std::string Wrap(const std::string& jsonSource, const std::string& wrapKey);
}  // namespace Int64JsonWrapper

}  // namespace brim::net
