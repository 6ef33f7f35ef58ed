#pragma once

#include "homestead/model/homestead_models_contract.h"
#include "homestead/vote/vote_screen_controllers.h"

namespace brim::hud {
class AtoBHelper;
class IAudioManager;
}  // namespace brim::hud
namespace brim::hud {
class ISpinnerScreenView;
}

namespace brim::net {
class CommunicationPause;
}

namespace brim::homestead {

// Shows a tile's score and what it has earned. Collecting claims that on the server and flies it to the counters.
// A low score earns only an offer: a card for fewer tokens than usual, which the back button turns down.
class HomesteadVoteResultController final : public HomesteadVoteTileScreenBaseController {
public:
    HomesteadVoteResultController(std::shared_ptr<homestead::IHomesteadService> homestead,
                                  std::shared_ptr<voting::IVotingService> voting, std::shared_ptr<VoteTileStage> stage,
                                  std::shared_ptr<IVotingResultView> view,
                                  std::shared_ptr<IVoteResultBackgroundView> background,
                                  std::shared_ptr<homestead::IHomesteadInventoryModel> inventory,
                                  std::shared_ptr<homestead::IHomesteadCurrencyModel> tokens,
                                  std::shared_ptr<hud::ISpinnerScreenView> spinner,
                                  std::shared_ptr<hud::IAudioManager> audio,
                                  std::shared_ptr<const hud::AtoBHelper> flights,
                                  std::shared_ptr<net::CommunicationPause> pause);

private:
    void OnStart() override;
    void AddEventHandlers() override;
    void RemoveEventHandlers() override { _view->Collect.RemoveAll(this); }
    void OnBackButtonClicked() override;

    Task<> Open();
    void ShowReward(const net::UserBonusSkuUnitDto& unit, float stars);
    Task<> Collect();
    Task<bool> CanAffordCard();
    Task<bool> Claim();
    progress::UnansweredClaim ClaimOf() const;
    Task<> FlyRewards();

    const std::shared_ptr<IVotingResultView> _view;
    const std::shared_ptr<homestead::IHomesteadInventoryModel> _inventory;
    const std::shared_ptr<homestead::IHomesteadCurrencyModel> _tokens;
    const std::shared_ptr<hud::ISpinnerScreenView> _spinner;
    const std::shared_ptr<hud::IAudioManager> _audio;
    const std::shared_ptr<const hud::AtoBHelper> _flights;
    const std::shared_ptr<net::CommunicationPause> _pause;
    std::optional<voting::VotingBonus> _rewardData;
    homestead::Card _card;  // Won, or on offer.
    std::optional<std::int64_t> _offerPrice;
    bool _isCollecting = false;
};

}  // namespace brim::homestead
