#pragma once

#include <condition_variable>
#include <filesystem>
#include <string>

#include "localserver/backend.h"
#include "localserver/http_listener.h"

namespace brim::localserver {

// The stand-in for the game's server. It answers on 127.0.0.1 for as long as it exists, from threads of its own.
class LocalServer {
public:
    struct Options {
        std::filesystem::path DataFolder;
        int Port = 0;  // 0 takes a free one.
        ServerSettings Settings = ServerSettings::Shipped();
        // Sees each request as it arrives, on the thread that handles it. For tests.
        std::function<void(const Request&)> Witness;
    };

    // How a test makes the server misbehave. A request that it happens to changes nothing, but for Lose: that one is
    // carried out, and its answer lost on the way.
    enum class Fault { None, Fail, Stall, Garbage, Lose };

    // Throws IOException when the port or the data folder cannot be used.
    explicit LocalServer(Options options);
    ~LocalServer();

    // What the game takes as its base address.
    std::string BaseUrl() const;
    int Port() const { return _listener.Port(); }

    // For requests whose path starts with the prefix, until the next call. A stall lasts until then too.
    void SetFault(Fault fault, std::string pathPrefix = "/");
    void ExpireTokens(TokenKind kind);
    std::int64_t GrantBonus(std::int64_t userId, const Bonus& bonus);
    // The reward units of each of the player's bonuses that has been collected.
    std::vector<Json> CollectedBonuses(std::int64_t userId);

private:
    Handler Open();
    Response Handle(const Request& request);

    Backend _backend;
    std::mutex _faultMutex;
    std::condition_variable _faultChanged;
    Fault _fault = Fault::None;
    std::string _faultyPaths;
    bool _stopping = false;
    const std::function<void(const Request&)> _witness;
    HttpListener _listener;  // Last, so that its threads start after all else and end before it.
};

}  // namespace brim::localserver
