#pragma once

#include "engine/async/task.h"

namespace brim::net {

class ILoginService {
public:
    virtual ~ILoginService() = default;

    // Gives true once a new session is in the GameSession and in the store. Otherwise it fails and changes nothing.
    virtual Task<bool> Authenticate() = 0;
};

}  // namespace brim::net
