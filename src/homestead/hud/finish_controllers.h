/*
 * Declares the controllers, popups and data that close a quest. The watching controller starts one
 * ending behaviour and reads its result to decide on completing the campaign. The win controller
 * stands apart: it is given a mission id, hands a GrandRewardDto to its popup's controller and
 * uses the point that comes back as the start of the flight.
 */
#pragma once

#include "homestead/model/homestead_models_contract.h"
#include "homestead/service/homestead_analytics.h"
#include "homestead/service/homestead_service_contract.h"
#include "hud/popups/popup_controller.h"
#include "hud/rewardflight/prize_controller.h"
#include "liveops/campaign/campaign_state_controller.h"

// The two endings of a quest: its time runs out, or its grand chest is opened.
namespace brim::homestead {

// What an ending behaviour gives back to CheckFinish, which completes nothing without it.
struct HomesteadFinishBehaviourResult : frame::IControllerResult {
    explicit HomesteadFinishBehaviourResult(bool submitted) : Submitted(submitted) {}

    bool Submitted;  // The campaign may be completed.
};

// Watches for the end of the quest's time, has that shown, then completes the campaign and closes the mode.
class HomesteadHandleFinishController final : public liveops::CampaignStateController<IHomesteadService> {
public:
    using CampaignStateController::CampaignStateController;

private:
    void OnStart() override;
    // A change of state leads to the same check as the start, and CheckFinish returns at once for
    // states other than Finished.
    Task<> OnCampaignStateChanged() override { return CheckFinish(); }
    Task<> CheckFinish();
};

// The ending without voting.
class HomesteadDefaultFinishBehaviourController final
    : public frame::ControllerWithResultBase<HomesteadFinishBehaviourResult> {
public:
    explicit HomesteadDefaultFinishBehaviourController(std::shared_ptr<IHomesteadService> service)
        : _service(std::move(service)) {}

private:
    // Run may go on after this call returns; FailOnError takes charge of its task.
    void OnStart() override { FailOnError(Run()); }
    Task<> Run();

    const std::shared_ptr<IHomesteadService> _service;
};

// Adds no setters, as the controller has no quest data to pass to this popup.
class IHomesteadFailedFinishPopupView : public virtual hud::IPopup {};

class HomesteadFailedFinishPopupController : public hud::PopupController<IHomesteadFailedFinishPopupView> {
public:
    HomesteadFailedFinishPopupController(std::shared_ptr<hud::IAudioManager> audio,
                                         std::shared_ptr<IHomesteadAnalyticsService> analytics,
                                         std::shared_ptr<IHomesteadFailedFinishPopupView> popup)
        : PopupController(std::move(audio), std::move(analytics), std::move(popup)) {}

private:
    std::string TriggeredBy() const override { return HomesteadConstants::TriggeredByHomesteadFailedQuest; }
    std::string PopupOpenSound() const override { return HomesteadAudioMap::FailPopup; }
    std::string PopupCloseSound() const override { return {}; }
};

// Pays the grand prize. Takes the id of the grand chest's mission.
class HomesteadWinFinishController final : public hud::PrizeController, public frame::IControllerArgsProvider<int> {
public:
    HomesteadWinFinishController(std::shared_ptr<IHomesteadService> service,
                                 std::shared_ptr<const hud::AtoBHelper> flights,
                                 std::shared_ptr<IHomesteadModel> missions)
        : hud::PrizeController(std::move(flights)), _service(std::move(service)), _missions(std::move(missions)) {}

    // Has to be called before the start, as Run passes the id to CompletedChest.
    void SetArg(int missionId) override { _grandChestMissionId = missionId; }

private:
    void OnStart() override { FailOnError(Run()); }
    Task<> Run();

    const std::shared_ptr<IHomesteadService> _service;
    const std::shared_ptr<IHomesteadModel> _missions;
    int _grandChestMissionId = 0;
};

// Run fills this by position, packs then coins then stars, so the order of the fields matters.
struct GrandRewardDto {
    int Packs = 0;
    std::int64_t Coins = 0;
    int Stars = 0;
};

// Besides taking the amounts, the popup has to give the point the prize flies from and accept an
// audio manager.
class IHomesteadWinFinishPopupView : public virtual hud::IPopup,
                                     public virtual hud::IBesierPointable,
                                     public virtual hud::IViewAudioRequester {
public:
    virtual void SetPacksReward(double value) = 0;
    // Coins come from a 64-bit integer; a double holds whole numbers exactly up to 2^53.
    virtual void SetCoinsReward(double value) = 0;
    virtual void SetStarsReward(double value) = 0;
};

class HomesteadWinFinishPopupController final
    : public hud::PopupController<IHomesteadWinFinishPopupView, hud::RVPopupControllerResult>,
      public frame::IControllerArgsProvider<GrandRewardDto> {
public:
    HomesteadWinFinishPopupController(std::shared_ptr<hud::IAudioManager> audio,
                                      std::shared_ptr<IHomesteadAnalyticsService> analytics,
                                      std::shared_ptr<IHomesteadWinFinishPopupView> popup)
        : PopupController(std::move(audio), std::move(analytics), std::move(popup)) {}

    // Must come before OnStart, which copies the amounts into the popup; the defaults would show
    // as zeros.
    void SetArg(GrandRewardDto reward) override { _reward = reward; }

private:
    std::string TriggeredBy() const override { return HomesteadConstants::TriggeredByHomesteadWinQuest; }
    std::string PopupOpenSound() const override { return HomesteadAudioMap::GrandPrizeShow; }
    std::string PopupCloseSound() const override { return {}; }
    void OnStart() override;
    // Takes the point from the view into the result, where HomesteadWinFinishController reads it
    // for FlyFrom once the popup has been claimed.
    void FillAdditionalFields(hud::RVPopupControllerResult& result) override { result.Point = Popup->Point(); }

    GrandRewardDto _reward;
};

}  // namespace brim::homestead
