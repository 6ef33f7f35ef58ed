#pragma once

#include <memory>

#include "net/account/game_session.h"
#include "net/rpc/request_conveyor.h"
#include "net/rpc/uniform_request.h"

namespace brim::net {

// Base of the APIs whose calls carry the player's session. Each call is built from the session of the moment,
// so one that is repeated after a new login has the new token.
class SessionApi : public Object {
public:
    SessionApi(std::shared_ptr<net::GameSession> gameSession, std::shared_ptr<IRequestConveyor> conveyor)
        : _gameSession(std::move(gameSession)), _conveyor(std::move(conveyor)) {}

protected:
    RpcAddress Address(const IServerCommunicator* service, std::string method, RequestPlacement placement,
                       HttpMethod httpMethod) const {
        return {service,
                std::move(method),
                placement,
                httpMethod,
                {{UniformRequestField::SessionToken, _gameSession->TokenText()}}};
    }

    UniformRequest UserAndSession() const {
        return UniformRequest().WithUserId(_gameSession->UserId()).WithSessionId(_gameSession->SessionId());
    }

    std::shared_ptr<net::GameSession> _gameSession;
    std::shared_ptr<IRequestConveyor> _conveyor;
};

}  // namespace brim::net
