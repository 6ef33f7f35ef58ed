/*
 * Logs the player in and keeps GameSession and local storage in step. The restore service puts the
 * stored session into GameSession; Authenticate takes the refresh token from there to renew it, or
 * falls back to registering and logging in. Both paths pass their reply through SessionOf before
 * anything is written.
 */
#include "net/account/login_service.h"

#include "frame/logging/logger.h"
#include "net/account/authentication_api.h"
#include "net/app_exception.h"

namespace brim::net {
namespace {

using net::UserSession;

const auto Log = frame::LogManager::GetLogger("LoginService");

// A reply that names no session is a failed exchange, whatever its status said: taking it would log the player out.
UserSession SessionOf(const LoginResponse& reply) {
    if (reply.sessionToken.value_or("").empty() || reply.refreshToken.value_or("").empty()) {
        throw InvalidResponseException("The reply carries no session");
    }
    return UserSession{reply.sessionToken, reply.refreshToken};
}

}  // namespace

LoginService::LoginService(std::shared_ptr<net::GameSession> gameSession,
                           std::shared_ptr<frame::ILocalStorage> localStorage,
                           std::shared_ptr<IAuthenticationApi> authenticationApi)
    : _gameSession(std::move(gameSession)),
      _localStorage(std::move(localStorage)),
      _authenticationApi(std::move(authenticationApi)) {}

Task<bool> LoginService::Authenticate() {
    const auto refreshToken = _gameSession->UserSession().value_or(UserSession()).RefreshToken;
    const auto session = co_await (refreshToken ? RefreshAuthentication(*refreshToken) : AuthenticateInternal());
    Log.Debug("Update user session.");
    // UpdateUserSession parses the token and throws if it cannot, so it comes before the write: an
    // unreadable session does not reach the store.
    _gameSession->UpdateUserSession(session);
    _localStorage->SetData(session);
    co_return true;
}

// Takes the token by value, so that the coroutine owns it while it is suspended.
Task<UserSession> LoginService::RefreshAuthentication(std::string refreshToken) {
    Log.Debug("Refresh authentication.");
    try {
        co_return SessionOf(*co_await _authenticationApi->Refresh(refreshToken));
    } catch (...) {
        // A reply without a session ends here too. The fallback stands after the block because a
        // handler cannot contain co_await.
        Log.Warn("Failed to refresh login session. Start authentication flow.", std::current_exception());
    }
    co_return co_await AuthenticateInternal();
}

Task<UserSession> LoginService::AuthenticateInternal() {
    Log.Debug("Start authentication through registration flow.");
    const auto registration = co_await _authenticationApi->StandaloneRegister();
    co_return SessionOf(*co_await _authenticationApi->StandaloneLogin(registration->loginToken));
}

Task<> RestoreUserSessionService::Initialize(std::stop_token) {
    try {
        _gameSession->UpdateUserSession(_localStorage->GetData<UserSession>());
    } catch (const AppException&) {
        Log.Warn("The stored session cannot be read and is ignored.", std::current_exception());
        // Leaves no refresh token in GameSession, so the next Authenticate registers instead of
        // renewing.
        _gameSession->UpdateUserSession(std::nullopt);
    }
    co_return;
}

}  // namespace brim::net
