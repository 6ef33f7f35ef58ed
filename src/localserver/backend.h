#pragma once

#include <filesystem>
#include <map>
#include <mutex>

#include "localserver/database.h"
#include "localserver/http_exchange.h"
#include "localserver/server_settings.h"
#include "localserver/token_authority.h"

namespace brim::localserver {

// The server's data and its table of routes. Requests are handled one at a time, each in one transaction,
// so a route needs no lock and a request that is refused changes nothing.
class Backend {
public:
    using Route = std::function<Response(Backend&, const Request&)>;

    Backend(const std::filesystem::path& dataFolder, ServerSettings settings);

    // A later route takes the place of an earlier one with the same path.
    void Get(const std::string& path, Route route) { _routes[{"GET", path}] = std::move(route); }
    void Post(const std::string& path, Route route) { _routes[{"POST", path}] = std::move(route); }

    // Any thread may call these two.
    Response Handle(const Request& request);
    void Exclusively(const std::function<void()>& work);

    // Checks the session token, and that any user id which the request names is the caller's own.
    Caller Authenticate(const Request& request) const;

    // Adds a line to "<name>.jsonl" in the data folder. A full file replaces "<name>.old.jsonl".
    void Journal(const std::string& name, const Json& entry) const;

    const ServerSettings Settings;
    Database Data;
    TokenAuthority Tokens;

private:
    std::filesystem::path _folder;
    std::map<std::pair<std::string, std::string>, Route> _routes;
    std::mutex _mutex;
};

}  // namespace brim::localserver
