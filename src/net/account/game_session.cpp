/*
 * Holds the current login as stored and as parsed, updates both together before telling listeners,
 * and answers lookups of single token parts and features.
 */
#include "net/account/game_session.h"

#include <algorithm>

namespace brim::net {

void GameSession::UpdateUserSession(std::optional<net::UserSession> userSession) {
    const auto text = userSession ? userSession->SessionToken.value_or("") : "";
    _sessionToken = text.empty() ? net::SessionToken{.UserId = "-1", .Expiration = DateTime::UtcNow()}
                                 : net::SessionTokenParser::Parse(text);
    // Reached only if Parse did not throw, and done before the event so that handlers see both
    // parts new.
    _userSession = std::move(userSession);
    SessionUpdated();
}

bool GameSession::IsFeatureEnabled(core::GameFeature feature) const {
    return std::ranges::find(_features, feature) != _features.end();
}

std::optional<std::string> GameSession::PartOfToken(std::string net::SessionToken::* part) const {
    return _sessionToken ? std::optional((*_sessionToken).*part) : std::nullopt;
}

}  // namespace brim::net
