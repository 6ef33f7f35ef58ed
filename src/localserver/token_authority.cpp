/*
 * Issues signed tokens and checks them, with the signing key and the revocations kept in the
 * database. Issue writes the owner, the expiry, the kind and that kind's current generation into
 * the claims. Verify signs the received content again and compares, then holds the claims against
 * the clock and the generation. Issued tokens are not recorded, so a single one cannot be ended:
 * Revoke raises the generation for a whole kind.
 */
#include "localserver/token_authority.h"

#include "engine/data/codec.h"
#include "localserver/database.h"
#include "localserver/http_exchange.h"

namespace brim::localserver {
namespace {

constexpr int kRefreshTokenExpired = -1102;
constexpr int kSessionNotValid = -1104;
constexpr std::size_t kKeyBytes = 32;

struct Claims {
    Caller Owner;
    std::int64_t Expiry = 0;
    TokenKind Kind = TokenKind::Login;
    std::int64_t Generation = 0;

    void Fields(FieldList& fields) {
        fields("userId", Owner.UserId);
        fields("sessionId", Owner.SessionId);
        fields("exp", Expiry);
        fields("kind", Kind);
        fields("generation", Generation);
    }
};

TimeSpan LifetimeOf(TokenKind kind) {
    switch (kind) {
        case TokenKind::Session: return TimeSpan::FromDays(7);
        case TokenKind::Refresh: return TimeSpan::FromDays(90);
        case TokenKind::Login: break;
    }
    return TimeSpan::FromHours(1);
}

}  // namespace

std::int64_t UnixSecondsNow() {
    return (DateTime::UtcNow() - DateTime::UnixEpoch()).Ticks() / TimeSpan::kTicksPerSecond;
}

TokenAuthority::TokenAuthority(Database& database) : _database(database) {
    database.Transaction([&] {
        database.Run("CREATE TABLE IF NOT EXISTS signing_key (id INTEGER PRIMARY KEY, key TEXT NOT NULL)");
        database.Run("CREATE TABLE IF NOT EXISTS revocations (kind INTEGER NOT NULL)");
        // On a later start id 1 is taken, so the new random key is dropped and the old one stays.
        // Replacing it would make the tokens issued before fail their signature.
        database.Run("INSERT OR IGNORE INTO signing_key VALUES (1, ?)", {codec::ToHex(codec::RandomBytes(kKeyBytes))});
        // Read back, since the stored key may be that of an earlier start. Its 64 hex characters
        // go to the HMAC as text.
        _key = database.First("SELECT key FROM signing_key")->Text(0);
    });
}

std::string TokenAuthority::Issue(TokenKind kind, Caller caller) const {
    const Claims claims{caller, UnixSecondsNow() + std::llround(LifetimeOf(kind).TotalSeconds()), kind,
                        Generation(kind)};
    const auto content =
        codec::ToBase64Url(R"({"alg":"HS256","typ":"JWT"})") + "." + codec::ToBase64Url(ToJsonText(claims));
    return content + "." + Sign(content);
}

Caller TokenAuthority::Verify(TokenKind kind, const std::string& token) const {
    // The last dot parts the signature from the signed content. A token without a dot falls
    // through to the refusal.
    const auto lastDot = token.rfind('.');
    const auto content = token.substr(0, lastDot);
    // Nothing in a token is read before its signature has passed.
    if (lastDot != std::string::npos && codec::EqualInConstantTime(Sign(content), token.substr(lastDot + 1))) {
        // The header is skipped, so the algorithm it names has no say in the check.
        const auto claims = FromJsonText<Claims>(codec::FromBase64Url(content.substr(content.find('.') + 1)));
        // A token is already refused in the very second of its expiry.
        if (claims.Kind == kind && claims.Expiry > UnixSecondsNow() && claims.Generation == Generation(kind)) {
            return claims.Owner;
        }
    }
    // The code follows the kind that was asked for, not the one in the token.
    throw Refusal(401, "The token is not valid", kind == TokenKind::Refresh ? kRefreshTokenExpired : kSessionNotValid);
}

void TokenAuthority::Revoke(TokenKind kind) {
    _database.Run("INSERT INTO revocations VALUES (?)", {static_cast<std::int64_t>(kind)});
}

std::string TokenAuthority::Sign(std::string_view content) const {
    return codec::ToBase64Url(codec::HmacSha256(_key, content));
}

// The count of revocations is the generation. After two, new tokens of the kind carry 2, and a
// third makes Verify expect 3.
std::int64_t TokenAuthority::Generation(TokenKind kind) const {
    return _database.First("SELECT count(*) FROM revocations WHERE kind = ?", {static_cast<std::int64_t>(kind)})
        ->Number(0);
}

}  // namespace brim::localserver
