#pragma once

#include "engine/core/math.h"
#include "frame/controllers/controller.h"
#include "progress/models/brimfield_reward.h"
#include "progress/record/player_progress_data.h"

namespace brim::net {
class IUserBonusService;
struct UserBonusSkuUnitDto;
}  // namespace brim::net

namespace brim::core {
class IAtoBRewardModel;
}

namespace brim::hud {

class AtoBHelper;
class IBonusClaims;
class IHomesteadCurrencyGifts;
class ILatePrizeTeller;
class IAtoBRewardView;
struct CompensationBonusPopupDto;
enum class CombinationSkuId;

// Offers the server's gifts one after another. A gift is paid exactly when the server has taken it as collected;
// any other stays there, and is offered again next time. Each start first pays the claims whose answer was lost, and
// says what has come of those whose prize the player never saw.
class CompensationBonusController final : public frame::ControllerWithUnitResult {
public:
    CompensationBonusController(std::shared_ptr<net::IUserBonusService> bonuses, std::shared_ptr<IBonusClaims> claims,
                                std::shared_ptr<const AtoBHelper> flights,
                                std::vector<std::shared_ptr<core::IAtoBRewardModel>> models,
                                std::vector<std::shared_ptr<IAtoBRewardView>> counters,
                                std::shared_ptr<IHomesteadCurrencyGifts> homestead,
                                std::vector<std::shared_ptr<ILatePrizeTeller>> tellers)
        : _bonuses(std::move(bonuses)),
          _claims(std::move(claims)),
          _flights(std::move(flights)),
          _models(std::move(models)),
          _counters(std::move(counters)),
          _homestead(std::move(homestead)),
          _tellers(std::move(tellers)) {}

protected:
    void OnStart() override { Run(); }

private:
    using Rewards = std::vector<progress::BrimfieldReward>;

    Task<> Run();
    Task<> ShowSettled(progress::UnansweredClaim claim);
    Task<> TryToCollectBonuses();
    bool IsHomesteadCurrencyBonusInBadTime(CombinationSkuId skuId) const;
    Task<> ShowCompensationPopup(CompensationBonusPopupDto gift);
    Rewards RewardsOf(const std::vector<net::UserBonusSkuUnitDto>& units) const;
    Task<> ShowRewardAnimations(Rewards rewards, Vec3 start);
    // Tells the counters of rewards that were credited without a flight.
    void ShowCredited(const Rewards& rewards) const;

    const std::shared_ptr<net::IUserBonusService> _bonuses;
    const std::shared_ptr<IBonusClaims> _claims;
    const std::shared_ptr<const AtoBHelper> _flights;
    const std::vector<std::shared_ptr<core::IAtoBRewardModel>> _models;
    const std::vector<std::shared_ptr<IAtoBRewardView>> _counters;
    const std::shared_ptr<IHomesteadCurrencyGifts> _homestead;
    const std::vector<std::shared_ptr<ILatePrizeTeller>> _tellers;
};

}  // namespace brim::hud
