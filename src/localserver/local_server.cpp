/*
 * Puts an optional witness and a switchable fault in front of the backend, and gives tests a way
 * into the backend's data. The listener calls the handler made by Open, so a request goes through
 * Handle, which answers with the fault in force or passes it on. The fault, its path prefix and
 * the stop flag share one mutex, which is let go before the backend is called.
 */
#include "localserver/local_server.h"

#include "localserver/routes/routes.h"

namespace brim::localserver {

// Open runs while _listener is being initialized. By member order the backend and the fault fields
// exist by then, so it can add routes and capture this.
LocalServer::LocalServer(Options options)
    : _backend(options.DataFolder, std::move(options.Settings)),
      _witness(std::move(options.Witness)),
      _listener(options.Port, Open()) {}

// Wakes stalled requests, which then end as 503. The lock is released at the end of this body,
// before any member is destroyed, so the woken threads can take it again.
LocalServer::~LocalServer() {
    const std::scoped_lock lock(_faultMutex);
    _stopping = true;
    _faultChanged.notify_all();
}

Handler LocalServer::Open() {
    _backend.Exclusively([this] {
        for (const auto addRoutes : kRouteGroups) {
            addRoutes(_backend);
        }
    });
    return [this](const Request& request) { return Handle(request); };
}

Response LocalServer::Handle(const Request& request) {
    if (_witness) {
        _witness(request);
    }
    std::unique_lock lock(_faultMutex);
    switch (request.Path.starts_with(_faultyPaths) ? _fault : Fault::None) {
        case Fault::Garbage: return {.Body = "<html>Under maintenance", .ContentType = "text/html"};
        case Fault::Stall:
            // The wait gives up the mutex while it sleeps, or SetFault and the destructor could
            // not get in to end it.
            _faultChanged.wait(lock, [this] { return _fault != Fault::Stall || _stopping; });
            [[fallthrough]];
        case Fault::Fail: return Response::Of(Refusal(503, "The server is out of order"));
        case Fault::Lose:
            // Unlocked first, so that a slow request holds up neither other requests nor SetFault.
            lock.unlock();
            _backend.Handle(request);
            return {.Body = "<html>Gateway timeout", .ContentType = "text/html"};
        case Fault::None: break;
    }
    lock.unlock();
    return _backend.Handle(request);
}

std::string LocalServer::BaseUrl() const {
    return "http://127.0.0.1:" + std::to_string(Port()) + "/";
}

void LocalServer::SetFault(Fault fault, std::string pathPrefix) {
    const std::scoped_lock lock(_faultMutex);
    _fault = fault;
    _faultyPaths = std::move(pathPrefix);
    _faultChanged.notify_all();
}

void LocalServer::ExpireTokens(TokenKind kind) {
    _backend.Exclusively([&] { _backend.Tokens.Revoke(kind); });
}

std::int64_t LocalServer::GrantBonus(std::int64_t userId, const Bonus& bonus) {
    std::int64_t bonusId = 0;
    _backend.Exclusively([&] { bonusId = localserver::GrantBonus(_backend, userId, bonus); });
    return bonusId;
}

std::vector<Json> LocalServer::CollectedBonuses(std::int64_t userId) {
    std::vector<Json> units;
    _backend.Exclusively([&] {
        for (const auto& row :
             _backend.Data.Run("SELECT bonus FROM bonuses WHERE user_id = ? AND collected ORDER BY id", {userId})) {
            units.push_back(ParseJson(row.Text(0))["skuUnits"]);
        }
    });
    return units;
}

}  // namespace brim::localserver
