#pragma once

#include <optional>
#include <string>

#include "net/account/install_identity.h"
#include "net/account/user_data_contract.h"
#include "net/rpc/session_api.h"

namespace brim::net {

class IExecutionStrategies;

class IPlayerDataApi {
public:
    virtual ~IPlayerDataApi() = default;
    virtual Task<std::shared_ptr<PlayerDataResponse>> GetData() = 0;

    // Sends the record as it is at this call, as the copy of that id, made from the copy of the base id (none: from
    // no copy). Fails with ApiResponseException of the code kCopyConflict when the server holds another copy.
    virtual Task<std::shared_ptr<SetPlayerDataResponse>> SetData(const progress::PlayerProgressData& data,
                                                                 const std::string& copyId,
                                                                 const std::optional<std::string>& baseCopyId) = 0;

    static constexpr std::int64_t kCopyConflict = 409;
};

// Each copy that it sends names this install as its writer.
class PlayerDataApi : public SessionApi, public IPlayerDataApi {
public:
    PlayerDataApi(std::shared_ptr<net::GameSession> gameSession, std::shared_ptr<IRequestConveyor> conveyor,
                  std::shared_ptr<InstallIdentity> install)
        : SessionApi(std::move(gameSession), std::move(conveyor)), _install(std::move(install)) {}

    Task<std::shared_ptr<PlayerDataResponse>> GetData() override;
    Task<std::shared_ptr<SetPlayerDataResponse>> SetData(const progress::PlayerProgressData& data,
                                                         const std::string& copyId,
                                                         const std::optional<std::string>& baseCopyId) override;

private:
    const std::shared_ptr<InstallIdentity> _install;
};

// Renews an expired session once, and turns every other failure into no result.
class UserDataService : public Object, public IUserDataService {
public:
    UserDataService(std::shared_ptr<IExecutionStrategies> strategies, std::shared_ptr<IPlayerDataApi> api)
        : _strategies(std::move(strategies)), _api(std::move(api)) {}

    Task<std::shared_ptr<SetPlayerDataResponse>> SaveUserData(std::shared_ptr<progress::PlayerProgressData> data,
                                                              std::stop_token stopToken) override;
    Task<std::shared_ptr<PlayerDataResponse>> GetUserData(std::stop_token stopToken) override;

private:
    // Reads the server's copy and makes the record one that may replace it; false when it cannot be read, or wins.
    Task<bool> MakeFrom(std::shared_ptr<progress::PlayerProgressData> data);

    std::shared_ptr<IExecutionStrategies> _strategies;
    std::shared_ptr<IPlayerDataApi> _api;
    // Set once a record has given way to the server's copy: a record that may replace no copy writes no more until
    // the next launch, which takes that copy.
    bool _gaveWay = false;
};

}  // namespace brim::net
