#pragma once

#include <stop_token>

#include "engine/async/task.h"

namespace brim::frame {

// Initialized once at start-up, before login, one after another in binding order.
class IService {
public:
    virtual ~IService() = default;
    virtual Task<> Initialize(std::stop_token stopToken) = 0;
};

// The same, after login and once the player's data is loaded.
class IGameService {
public:
    virtual ~IGameService() = default;
    virtual Task<> Initialize(std::stop_token stopToken) = 0;
};

class ICommand {
public:
    virtual ~ICommand() = default;
};

}  // namespace brim::frame
