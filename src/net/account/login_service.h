#pragma once

#include <memory>

#include "frame/local_storage.h"
#include "frame/service.h"
#include "net/account/game_session.h"
#include "net/account/login_contract.h"

namespace brim::net {

class IAuthenticationApi;

// Renews the session with its refresh token. Without one, or if that fails, it registers the device and logs in.
class LoginService : public Object, public ILoginService {
public:
    LoginService(std::shared_ptr<net::GameSession> gameSession, std::shared_ptr<frame::ILocalStorage> localStorage,
                 std::shared_ptr<IAuthenticationApi> authenticationApi);

    Task<bool> Authenticate() override;

private:
    Task<net::UserSession> RefreshAuthentication(std::string refreshToken);
    Task<net::UserSession> AuthenticateInternal();

    std::shared_ptr<net::GameSession> _gameSession;
    std::shared_ptr<frame::ILocalStorage> _localStorage;
    std::shared_ptr<IAuthenticationApi> _authenticationApi;
};

// Brings back the last launch's session before the login runs.
class RestoreUserSessionService : public Object, public frame::IService {
public:
    RestoreUserSessionService(std::shared_ptr<frame::ILocalStorage> localStorage,
                              std::shared_ptr<net::GameSession> gameSession)
        : _localStorage(std::move(localStorage)), _gameSession(std::move(gameSession)) {}

    Task<> Initialize(std::stop_token stopToken) override;

private:
    std::shared_ptr<frame::ILocalStorage> _localStorage;
    std::shared_ptr<net::GameSession> _gameSession;
};

}  // namespace brim::net
