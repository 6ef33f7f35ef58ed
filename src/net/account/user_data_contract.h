#pragma once

#include <memory>
#include <stop_token>

#include "engine/async/task.h"
#include "engine/data/shape.h"

namespace brim::progress {
struct PlayerProgressData;
}

namespace brim::net {

struct PlayerDataResponse {
    std::shared_ptr<progress::PlayerProgressData> userData;  // Null when the server has no copy.
    int userId = 0;

    void Fields(FieldList& fields);
};

struct SetPlayerDataResponse {
    bool isSuccess = false;

    void Fields(FieldList& fields) { fields("isSuccess", isSuccess); }
};

// The server's copy of the progress record. A call that fails gives null, and one that has started runs to its end.
class IUserDataService {
public:
    virtual ~IUserDataService() = default;
    virtual Task<std::shared_ptr<SetPlayerDataResponse>> SaveUserData(
        std::shared_ptr<const progress::PlayerProgressData> data, std::stop_token stopToken) = 0;
    virtual Task<std::shared_ptr<PlayerDataResponse>> GetUserData(std::stop_token stopToken) = 0;
};

}  // namespace brim::net
