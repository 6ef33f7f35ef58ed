#pragma once

#include "net/bonuses/user_bonus_dto.h"
#include "net/rpc/session_api.h"

namespace brim::net {

class IUserBonusApi {
public:
    virtual ~IUserBonusApi() = default;
    virtual Task<std::shared_ptr<UserRegularBonusResponse>> GetRegularUserBonuses() = 0;
    virtual Task<std::shared_ptr<std::vector<UserBonusDto>>> GetUserBonuses() = 0;
    virtual Task<std::shared_ptr<CollectUserBonusResponse>> CollectBonus(std::int64_t bonusId) = 0;
    virtual Task<std::shared_ptr<ConvertRegularBonusToCollectResponse>> ConvertRegularBonusToCollect(
        BonusTypeId bonusTypeId) = 0;
};

// These services have no error codes, so the HTTP status is all that tells a refusal from a receipt.
class UserBonusApi : public SessionApi, public IUserBonusApi {
public:
    using SessionApi::SessionApi;

    Task<std::shared_ptr<UserRegularBonusResponse>> GetRegularUserBonuses() override;
    Task<std::shared_ptr<std::vector<UserBonusDto>>> GetUserBonuses() override;
    Task<std::shared_ptr<CollectUserBonusResponse>> CollectBonus(std::int64_t bonusId) override;
    Task<std::shared_ptr<ConvertRegularBonusToCollectResponse>> ConvertRegularBonusToCollect(
        BonusTypeId bonusTypeId) override;
};

}  // namespace brim::net
