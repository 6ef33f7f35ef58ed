#pragma once

#include "net/account/user_data_contract.h"
#include "net/rpc/session_api.h"

namespace brim::net {

class IExecutionStrategies;

class IPlayerDataApi {
public:
    virtual ~IPlayerDataApi() = default;
    virtual Task<std::shared_ptr<PlayerDataResponse>> GetData() = 0;

    // Sends the record as it is at this call.
    virtual Task<std::shared_ptr<SetPlayerDataResponse>> SetData(const progress::PlayerProgressData& data) = 0;
};

class PlayerDataApi : public SessionApi, public IPlayerDataApi {
public:
    using SessionApi::SessionApi;

    Task<std::shared_ptr<PlayerDataResponse>> GetData() override;
    Task<std::shared_ptr<SetPlayerDataResponse>> SetData(const progress::PlayerProgressData& data) override;
};

// Renews an expired session once, and turns every other failure into no result.
class UserDataService : public Object, public IUserDataService {
public:
    UserDataService(std::shared_ptr<IExecutionStrategies> strategies, std::shared_ptr<IPlayerDataApi> api)
        : _strategies(std::move(strategies)), _api(std::move(api)) {}

    Task<std::shared_ptr<SetPlayerDataResponse>> SaveUserData(std::shared_ptr<const progress::PlayerProgressData> data,
                                                              std::stop_token stopToken) override;
    Task<std::shared_ptr<PlayerDataResponse>> GetUserData(std::stop_token stopToken) override;

private:
    std::shared_ptr<IExecutionStrategies> _strategies;
    std::shared_ptr<IPlayerDataApi> _api;
};

}  // namespace brim::net
