#pragma once

#include "net/app_exception.h"
#include "net/bonuses/user_bonus_dto.h"
#include "net/rpc/session_api.h"

namespace brim::net {

// The server's own refusal of a bonus that it never granted to this player, or that it has taken back.
struct NoSuchBonusException : ApiResponseException {
    using ApiResponseException::ApiResponseException;
};

class IUserBonusApi {
public:
    virtual ~IUserBonusApi() = default;
    virtual Task<std::shared_ptr<UserRegularBonusResponse>> GetRegularUserBonuses() = 0;
    virtual Task<std::shared_ptr<std::vector<UserBonusDto>>> GetUserBonuses() = 0;
    // Fails with NoSuchBonusException when the server refuses the bonus.
    virtual Task<std::shared_ptr<CollectUserBonusResponse>> CollectBonus(std::int64_t bonusId) = 0;
    virtual Task<std::shared_ptr<ConvertRegularBonusToCollectResponse>> ConvertRegularBonusToCollect(
        BonusTypeId bonusTypeId) = 0;
};

// These services have no error codes, so the HTTP status is all that tells a refusal from a receipt. A collect alone
// reads the body of a refusal, to tell the server's own "no such bonus" from a 404 of something on the way.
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
