#include "net/account/login_service.h"

#include "frame/logging/logger.h"
#include "net/account/authentication_api.h"
#include "net/errors.h"

namespace brim::net {
namespace {

using net::UserSession;

const auto Log = frame::LogManager::GetLogger("LoginService");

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
    _gameSession->UpdateUserSession(session);
    _localStorage->SetData(session);
    co_return true;
}

Task<UserSession> LoginService::RefreshAuthentication(std::string refreshToken) {
    Log.Debug("Refresh authentication.");
    try {
        const auto reply = co_await _authenticationApi->Refresh(refreshToken);
        co_return UserSession{reply->sessionToken, reply->refreshToken};
    } catch (...) {
        Log.Warn("Failed to refresh login session. Start authentication flow.", std::current_exception());
    }
    co_return co_await AuthenticateInternal();
}

Task<UserSession> LoginService::AuthenticateInternal() {
    Log.Debug("Start authentication through registration flow.");
    const auto registration = co_await _authenticationApi->StandaloneRegister();
    const auto reply = co_await _authenticationApi->StandaloneLogin(registration->loginToken);
    co_return UserSession{reply->sessionToken, reply->refreshToken};
}

Task<> RestoreUserSessionService::Initialize(std::stop_token) {
    try {
        _gameSession->UpdateUserSession(_localStorage->GetData<UserSession>());
    } catch (const AppException&) {
        Log.Warn("The stored session cannot be read and is ignored.", std::current_exception());
        _gameSession->UpdateUserSession(std::nullopt);
    }
    co_return;
}

}  // namespace brim::net
