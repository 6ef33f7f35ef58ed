#pragma once

#include "frame/controllers/controller.h"
#include "liveops/crm/crm_campaign_contract.h"

namespace brim::core {
struct AtoBRewardData;
class IAtoBRewardModel;
}  // namespace brim::core
namespace brim::progress {
class IStarsModel;
}
namespace brim::core {
class ITimerService;
}

namespace brim::liveops {

class ICampaignWidgetView;

// Keeps a campaign's widget up to date for as long as a screen lasts. The widget appears once its campaign is active,
// whether it was when the screen opened or became so later. The screen that starts it says which it is; without a word
// it is the map.
class CampaignWidgetController : public frame::ControllerBase, public frame::IControllerArgsProvider<GameScreen> {
public:
    void SetArg(GameScreen screen) override { _screen = screen; }

protected:
    using Widgets = std::vector<std::shared_ptr<ICampaignWidgetView>>;

    CampaignWidgetController(CrmCampaign campaign, const Widgets& widgets,
                             std::shared_ptr<core::ITimerService> timerService);

    virtual bool BelongsOnScreen() const { return true; }
    virtual std::string TimeText(TimeSpan left) const;
    virtual void ShowProgress();

    // Answers a tap; usually with the info popup.
    virtual Task<> OpenPopup();

    // The widget has appeared. Whatever else it follows is subscribed to here.
    virtual void OnShown() {}

    void OnStart() final;
    void OnStop() override;
    void ShowCount(int progress, int goal);
    bool IsOnTileScreen() const { return _screen == GameScreen::Tile; }

    const CrmCampaign _campaign;
    std::shared_ptr<ICampaignWidgetView> _widget;

private:
    void Show();
    void ShowTime();
    void OnCampaignStateChanged();
    Task<> OnClicked();

    const std::shared_ptr<core::ITimerService> _timerService;
    GameScreen _screen = GameScreen::Map;
    bool _isShown = false;
};

// The widget of a campaign that counts stars. It cheers as each flight of them lands.
class StarsWidgetController : public CampaignWidgetController {
protected:
    StarsWidgetController(CrmCampaign campaign, const Widgets& widgets,
                          std::shared_ptr<core::ITimerService> timerService,
                          std::shared_ptr<progress::IStarsModel> starsModel);

    void OnShown() override;
    void OnStop() override;
    virtual void OnStarsLanded(int amount);

    const std::shared_ptr<progress::IStarsModel> _starsModel;

private:
    void OnRewardLanded(const core::AtoBRewardData& reward);

    core::IAtoBRewardModel& _starsModelAtoB;
};

}  // namespace brim::liveops
