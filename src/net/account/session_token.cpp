/*
 * Turns the text of a session token into a SessionToken. Parse has JwtToken cut out and decode the
 * body, has Int64JsonWrapper quote the two ids, and reads the result into a DTO that holds them as
 * strings. The expiry is converted from seconds since the Unix epoch.
 */
#include "net/account/session_token.h"

#include "engine/data/codec.h"
#include "engine/data/json.h"
#include "frame/logging/logger.h"
#include "net/app_exception.h"

namespace brim::net {
namespace {

const auto Log = frame::LogManager::GetLogger("Int64JsonWrapper");

struct SessionTokenDto {
    // Shared by Fields and the Wrap calls, so that the key quoted is the key read.
    static constexpr const char* SessionIdField = "sessionId";
    static constexpr const char* UserIdField = "userId";

    std::string sessionId;
    std::string userId;
    std::int64_t exp = 0;

    void Fields(FieldList& fields) {
        fields(SessionIdField, sessionId);
        fields(UserIdField, userId);
        fields("exp", exp);
    }
};

}  // namespace

SessionToken SessionTokenParser::Parse(const std::string& jwtSessionToken) {
    try {
        auto body = JwtToken(jwtSessionToken).DecodedBody;
        body = Int64JsonWrapper::Wrap(body, SessionTokenDto::SessionIdField);
        body = Int64JsonWrapper::Wrap(body, SessionTokenDto::UserIdField);
        const auto dto = FromJsonText<std::optional<SessionTokenDto>>(body);
        if (!dto) {
            throw FormatException("The token's body is null.");
        }
        // Filled by position: the user id comes first, and swapping the two ids would still
        // compile.
        return {dto->userId, dto->sessionId, JwtToken::CalculateExpiration(dto->exp), jwtSessionToken};
    } catch (const AppException&) {
        // Passed on as it is, such as the one Wrap throws for a missing colon.
        throw;
    } catch (const Exception&) {
        throw AppException("The session token cannot be read.", std::current_exception());
    }
}

JwtToken::JwtToken(std::string jwtToken) : Token(std::move(jwtToken)) {
    const auto dot = Token.find('.');
    if (dot == std::string::npos) {
        throw FormatException("The token has no body.");
    }
    const auto rest = std::string_view(Token).substr(dot + 1);
    // Without a second dot, find gives npos and the body runs to the end: both "h.b" and "h.b.s"
    // give "b" to decode.
    DecodedBody = codec::FromBase64Url(rest.substr(0, rest.find('.')));
}

DateTime JwtToken::CalculateExpiration(std::int64_t seconds) {
    // In whole ticks, because a double would round them.
    constexpr std::int64_t kBeyondAnyDate = 300'000'000'000;
    // Clamped before the multiplication, whose product then fits 64 bits for up to some 30 million
    // ticks a second.
    const auto bounded = std::clamp(seconds, -kBeyondAnyDate, kBeyondAnyDate);
    return DateTime::UnixEpoch() + TimeSpan::FromTicks(bounded * TimeSpan::kTicksPerSecond);
}

std::string Int64JsonWrapper::Wrap(const std::string& jsonSource, const std::string& wrapKey) {
    if (jsonSource.empty() || wrapKey.empty()) {
        return jsonSource;
    }
    const auto key = jsonSource.find(wrapKey);
    if (key == std::string::npos) {
        Log.Warn("Cannot wrap key " + wrapKey + " in JSON string, as it does not contain this key.");
        return jsonSource;
    }
    const auto colon = jsonSource.find(':', key + wrapKey.size());
    if (colon == std::string::npos) {
        Log.Error("Cannot wrap key " + wrapKey +
                  " in JSON string, as received JSON string is invalid - does not contain delimiter ':' .");
        throw AppException("Cannot wrap JSON key " + wrapKey +
                           ", as received JSON string is invalid - does not contain delimiter ':'.");
    }
    // Finds the first digit or quote after the colon: in {"userId":-42,"exp":7} begin is 11, the
    // 4. A null before another field leads to that field's opening quote, and the text stays
    // unchanged.
    auto begin = jsonSource.find_first_of("0123456789\"", colon);
    if (begin == std::string::npos || jsonSource[begin] == '"') {
        Log.Warn("Cannot wrap JSON value of key " + wrapKey +
                 (begin == std::string::npos ? " as string, as its value does not represent number value."
                                             : " as string, as its value is already represented as a string."));
        return jsonSource;
    }
    const auto end = std::min(jsonSource.find_first_not_of("0123456789", begin), jsonSource.size());
    // The search skipped the sign, so begin steps back to 10 and the result is
    // {"userId":"-42","exp":7}.
    if (jsonSource[begin - 1] == '-') {
        --begin;
    }
    return jsonSource.substr(0, begin) + '"' + jsonSource.substr(begin, end - begin) + '"' + jsonSource.substr(end);
}

}  // namespace brim::net
