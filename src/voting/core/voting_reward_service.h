/*
 * Offers the rewards of voting behind one interface: the promises by score and the bonuses
 * granted. The implementation holds the promises of one campaign and leaves granted bonuses and
 * their collection to the bonus service. Call Initialize, then test IsReady before asking for
 * promises.
 */
#pragma once

#include "frame/local_storage.h"
#include "net/bonuses/user_bonus_contract.h"
#include "net/recovery/execution_strategies.h"
#include "voting/core/voting_api.h"
#include "voting/core/voting_service_contract.h"

namespace brim::voting {

// What each score would pay, and the bonus that the server has granted for the real one.
class IVotingRewardService {
public:
    virtual ~IVotingRewardService() = default;

    // Promises are held: the server's, or else the stored ones.
    virtual bool IsReady() const = 0;
    // Completion does not mean success: with no reply and nothing stored, IsReady stays false.
    virtual Task<> Initialize(std::string campaignId, std::stop_token stopToken) = 0;
    // Gives nullopt for a tile without a promise. May be called only while IsReady holds.
    virtual std::optional<VoteRewardPromise> GetPromisedRewards(const std::string& id) const = 0;

    // With one unit of each kind.
    virtual std::optional<VotingBonus> GetRealRewards(const std::string& id, net::BonusTypeId bonusTypeId) const = 0;
    virtual Reply<net::CollectUserBonusResponse> CollectReward(std::int64_t bonusId) = 0;
};

class VotingRewardService : public Object, public IVotingRewardService {
public:
    // Names the stored promises on the device. Under another key, those saved earlier would no
    // longer be found.
    static constexpr const char* UserPromisesStorageKey = "UserPromisesStorageKey";

    VotingRewardService(std::shared_ptr<net::IUserBonusService> bonuses, std::shared_ptr<IVotingApi> api,
                        std::shared_ptr<frame::ILocalStorage> storage,
                        std::shared_ptr<net::IExecutionStrategies> strategies)
        : _bonuses(std::move(bonuses)),
          _api(std::move(api)),
          _storage(std::move(storage)),
          _strategies(std::move(strategies)) {}

    bool IsReady() const override { return _promises != nullptr; }
    Task<> Initialize(std::string campaignId, std::stop_token stopToken) override;
    std::optional<VoteRewardPromise> GetPromisedRewards(const std::string& id) const override;
    std::optional<VotingBonus> GetRealRewards(const std::string& id, net::BonusTypeId bonusTypeId) const override;
    // Collects by bonus id alone and leaves _promises untouched, so it does not depend on
    // Initialize.
    Reply<net::CollectUserBonusResponse> CollectReward(std::int64_t bonusId) override {
        return _bonuses->CollectBonus(bonusId);
    }

private:
    std::shared_ptr<net::IUserBonusService> _bonuses;
    std::shared_ptr<IVotingApi> _api;
    std::shared_ptr<frame::ILocalStorage> _storage;
    std::shared_ptr<net::IExecutionStrategies> _strategies;
    // Null until Initialize has found promises; IsReady is derived from this alone.
    std::shared_ptr<VotingRewardPromisesResponse> _promises;
    // The campaign of the latest Initialize. GetRealRewards filters bonuses by it.
    std::string _campaignId;
};

}  // namespace brim::voting
