#pragma once

#include "frame/controllers/controller.h"
#include "liveops/crm/crm_campaign_contract.h"

namespace brim::hud {
class AtoBHelper;
}
namespace brim::progress {
class IGameModel;
}

namespace brim::liveops {

// Runs under a lobby screen, and shows the campaigns' intros and results as they fall due: one at a time, results
// first. What it has not shown when the screen closes is shown on the next.
class CrmCampaignHandleStateController final : public frame::ControllerBase,
                                               public frame::IControllerArgsProvider<GameScreen> {
public:
    CrmCampaignHandleStateController(std::shared_ptr<ICrmFeatureServiceProvider> provider,
                                     std::shared_ptr<progress::IGameModel> gameModel)
        : _crmFeatureServiceProvider(std::move(provider)), _gameModel(std::move(gameModel)) {}

    void SetArg(GameScreen screen) override { _screen = screen; }

private:
    void OnStart() override { Run(); }
    void AddEventHandlers() override;
    void RemoveEventHandlers() override;

    Task<> Run();
    Task<> ShowWhatIsDue();
    CrmCampaign FirstIn(CampaignState state) const;
    bool MayShowIntro() const;

    const std::shared_ptr<ICrmFeatureServiceProvider> _crmFeatureServiceProvider;
    const std::shared_ptr<progress::IGameModel> _gameModel;
    GameScreen _screen = GameScreen::Unknown;
    bool _isShowing = false;
};

// The result of one campaign: the win popup and the prize, or the farewell. It completes when that is over, and at
// once for a campaign that is not Finished. However many of these run, and wherever one is cut short, a prize is paid
// exactly once.
class CrmCampaignHandleFinishStateController final : public frame::ControllerWithUnitResult,
                                                     public frame::IControllerArgsProvider<CrmCampaign> {
public:
    explicit CrmCampaignHandleFinishStateController(std::shared_ptr<hud::AtoBHelper> atoBHelper)
        : _atoBHelper(std::move(atoBHelper)) {}

    void SetArg(CrmCampaign campaign) override { _campaignService = std::move(campaign); }

private:
    void OnStart() override { FailOnError(Run()); }

    Task<> Run();
    Task<> Win();
    Task<> Lose();
    AnyTask Credit(progress::BrimfieldRewardTypes type);
    bool IsResultStillOpen() const;

    const std::shared_ptr<hud::AtoBHelper> _atoBHelper;
    CrmCampaign _campaignService;
    std::shared_ptr<ICampaignState> _finishedState;
};

// Runs under the tile screen, and keeps the active campaign from ending while the player colours.
class CrmCampaignPauseController final : public frame::ControllerBase {
public:
    explicit CrmCampaignPauseController(std::shared_ptr<ICrmFeatureServiceProvider> provider)
        : _campaignService(provider->GetActiveCrmCampaignService()) {}

private:
    void OnStart() override { Send(PauseCampaignStateEvent(PauseStateEventSource::TileBuilder)); }
    void OnStop() override { Send(ResumeCampaignStateEvent()); }
    void Send(const ICampaignStateEvent& event);

    const CrmCampaign _campaignService;
};

}  // namespace brim::liveops
