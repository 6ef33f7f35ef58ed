/*
 * Declares the bonus service that works from memory for its getters and through IUserBonusApi for
 * the rest. Refresh has to succeed once before the getters can find anything.
 */
#pragma once

#include "engine/core/ordered_map.h"
#include "net/bonuses/user_bonus_contract.h"

namespace brim::net {

// Forward declarations are enough here, as the class holds both only through shared_ptr.
class IExecutionStrategies;
class IUserBonusApi;

// Keeps the last fetched bonuses in memory, grouped by kind in the order in which the kinds first came.
class UserBonusService : public Object, public IUserBonusService {
public:
    UserBonusService(std::shared_ptr<IUserBonusApi> api, std::shared_ptr<IExecutionStrategies> strategies)
        : _api(std::move(api)), _strategies(std::move(strategies)) {}

    Task<bool> Refresh() override;
    std::vector<UserBonusDto> GetCompensationBonuses() const override;
    Task<std::shared_ptr<CollectUserBonusResponse>> CollectBonus(std::int64_t bonusId) override;
    Task<BonusCollectOutcome> TryCollectBonus(std::int64_t bonusId) override;
    Task<UserRegularBonusResponse> GetRegularBonuses() override;
    Task<ConvertRegularBonusToCollectResponse> ConvertRegularBonusToCollect(BonusTypeId bonusTypeId) override;

private:
    // One attempt without recovery, which TryCollectBonus may run again after a new login.
    Task<BonusCollectOutcome> CollectOnce(std::int64_t bonusId);
    std::vector<UserBonusDto> BonusesOfKind(BonusTypeId bonusTypeId) const override;

    std::shared_ptr<IUserBonusApi> _api;
    std::shared_ptr<IExecutionStrategies> _strategies;
    // Changed by Refresh alone, and only once a complete reply is in hand.
    OrderedMap<BonusTypeId, std::vector<UserBonusDto>> _bonuses;
};

}  // namespace brim::net
