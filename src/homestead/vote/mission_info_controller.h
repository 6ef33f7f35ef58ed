#pragma once

#include "homestead/model/homestead_models_contract.h"
#include "homestead/service/homestead_analytics.h"
#include "homestead/service/homestead_service_contract.h"
#include "hud/popups/popup_controller.h"
#include "voting/core/voting_service_contract.h"

namespace brim::homestead {

// App is a row that pays coins or packs; Homestead is one with only tokens and cards.
enum class VoteRewardViewType { App, Homestead };

// What one bracket of scores pays. Amounts of one kind add up.
class IHomesteadVotingMissionRewardView : public virtual frame::IView {
public:
    virtual void SetStarsScore(float score) = 0;
    virtual void SetItemSprite(Sprite sprite) = 0;
    virtual void SetTokens(float amount) = 0;
    virtual void SetCoins(float amount) = 0;
    virtual void SetPacks(float amount) = 0;
};

class IHomesteadVotingMissionInfoPopupView : public virtual hud::IPopup {
public:
    virtual std::shared_ptr<IHomesteadVotingMissionRewardView> AddReward(VoteRewardViewType type) = 0;
    virtual void SetTitle(const std::string& text) = 0;
    virtual void CleanRewards() = 0;
};

// Shows what each score would pay for a mission's tile; submitted, the mission opens. Takes the mission's id.
class HomesteadVotingMissionInfoController final : public hud::PopupController<IHomesteadVotingMissionInfoPopupView>,
                                                   public frame::IControllerArgsProvider<int> {
public:
    HomesteadVotingMissionInfoController(std::shared_ptr<hud::IAudioManager> audio,
                                         std::shared_ptr<homestead::IHomesteadAnalyticsService> analytics,
                                         std::shared_ptr<IHomesteadVotingMissionInfoPopupView> popup,
                                         std::shared_ptr<voting::IVotingService> voting,
                                         std::shared_ptr<homestead::IHomesteadService> service,
                                         std::shared_ptr<homestead::IHomesteadInventoryModel> inventory)
        : PopupController(std::move(audio), std::move(analytics), std::move(popup)),
          _voting(std::move(voting)),
          _service(std::move(service)),
          _inventory(std::move(inventory)) {}

    void SetArg(int missionId) override { _missionId = missionId; }

private:
    std::string TriggeredBy() const override;
    void OnStart() override;
    void OnStop() override;
    void AddRow(const voting::RewardPromiseOption& option);

    const std::shared_ptr<voting::IVotingService> _voting;
    const std::shared_ptr<homestead::IHomesteadService> _service;
    const std::shared_ptr<homestead::IHomesteadInventoryModel> _inventory;
    int _missionId = 0;
};

}  // namespace brim::homestead
