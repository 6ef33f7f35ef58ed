#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/game_feature.h"
#include "engine/async/task.h"
#include "engine/core/event.h"
#include "engine/data/shape.h"
#include "net/account/session_token.h"

namespace brim::net {

// The two tokens of a login, as they are stored between launches.
struct UserSession {
    static constexpr std::string_view kTypeName = "UserSession";

    std::optional<std::string> SessionToken;
    std::optional<std::string> RefreshToken;

    void Fields(FieldList& fields) {
        fields("SessionToken", SessionToken);
        fields("RefreshToken", RefreshToken);
    }
};

// Who is playing and which features are on. The login and the feature configuration write it; everyone reads it.
class GameSession : public Object {
public:
    // Without a session token the player is the placeholder user "-1". A token that cannot be read throws
    // AppException and changes nothing.
    void UpdateUserSession(std::optional<net::UserSession> userSession);

    const std::optional<net::UserSession>& UserSession() const { return _userSession; }
    const std::optional<net::SessionToken>& SessionToken() const { return _sessionToken; }

    // True after any update, for the placeholder too.
    bool IsLoggedIn() const { return _sessionToken.has_value(); }

    // Each is absent before the first update. The token's text goes into the "sessionToken" header.
    std::optional<std::string> UserId() const { return PartOfToken(&net::SessionToken::UserId); }
    std::optional<std::string> SessionId() const { return PartOfToken(&net::SessionToken::SessionId); }
    std::optional<std::string> TokenText() const { return PartOfToken(&net::SessionToken::Token); }

    const std::vector<core::GameFeature>& Features() const { return _features; }
    void SetFeatures(std::vector<core::GameFeature> features) { _features = std::move(features); }
    bool IsFeatureEnabled(core::GameFeature feature) const;

    Event<> SessionUpdated;

    // Nothing that names the device or the player goes to a server before the terms are accepted, and start-up logs
    // in only after that. Each ends once, when start-up has got that far; the login need not have succeeded.
    Task<> TermsAccepted() const { return _termsAccepted.GetTask(); }
    Task<> StartUpLoginTried() const { return _startUpLoginTried.GetTask(); }
    void SetTermsAccepted() const { _termsAccepted.TrySetResult(); }
    void SetStartUpLoginTried() const { _startUpLoginTried.TrySetResult(); }

private:
    std::optional<std::string> PartOfToken(std::string net::SessionToken::* part) const;

    std::optional<net::UserSession> _userSession;
    std::optional<net::SessionToken> _sessionToken;
    std::vector<core::GameFeature> _features;
    TaskCompletionSource<> _termsAccepted;
    TaskCompletionSource<> _startUpLoginTried;
};

}  // namespace brim::net
