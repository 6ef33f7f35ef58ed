#pragma once

#include "liveops/crm/campaign_widget_controller.h"
#include "liveops/halloween/halloween_contract.h"

namespace brim::hud {
class IAudioManager;
}

namespace brim::liveops {

class IHalloweenBanner;
class IHalloweenWidgetView;

// The widget on every map, and on the tile screen of the Halloween map. It counts the pumpkins as they land, and
// leads to that map.
class HalloweenWidgetController final : public CampaignWidgetController {
public:
    HalloweenWidgetController(std::shared_ptr<IHalloweenService> service, Widgets widgets,
                              std::shared_ptr<core::ITimerService> timerService,
                              std::shared_ptr<IHalloweenWidgetView> view,
                              std::shared_ptr<ICrmDecorationCurrencyModel> pumpkinsModel,
                              std::shared_ptr<hud::IAudioManager> audioManager)
        : CampaignWidgetController(service, widgets, std::move(timerService)),
          _halloweenService(service),
          _halloweenWidgetView(std::move(view)),
          _pumpkinsModel(std::move(pumpkinsModel)),
          _audioManager(std::move(audioManager)) {}

private:
    bool BelongsOnScreen() const override { return !IsOnTileScreen() || _halloweenService->IsOnEligibleMap(); }
    Task<> OpenPopup() override;
    void OnShown() override;
    void OnStop() override;
    void ShowProgress() override;
    void OnPumpkinLanded();
    void ShowPumpkins(int count);

    const std::shared_ptr<IHalloweenService> _halloweenService;
    const std::shared_ptr<IHalloweenWidgetView> _halloweenWidgetView;
    const std::shared_ptr<ICrmDecorationCurrencyModel> _pumpkinsModel;
    const std::shared_ptr<hud::IAudioManager> _audioManager;
    int _currentProgress = 0;  // Behind the model by the pumpkins that are still in the air.
};

// The overview's banner, for a campaign that is active as the overview opens.
class HalloweenBannerController final : public frame::ControllerBase {
public:
    HalloweenBannerController(std::shared_ptr<IHalloweenService> service,
                              std::shared_ptr<core::ITimerService> timerService,
                              std::shared_ptr<IHalloweenBanner> banner,
                              std::shared_ptr<hud::IAudioManager> audioManager)
        : _halloweenService(std::move(service)),
          _timerService(std::move(timerService)),
          _halloweenBanner(std::move(banner)),
          _audioManager(std::move(audioManager)) {}

private:
    void OnStart() override;
    void OnStop() override;
    void AddEventHandlers() override;
    void RemoveEventHandlers() override;
    void Show();
    void ShowTime();
    void OnCampaignStateChanged();
    void OnClicked();

    const std::shared_ptr<IHalloweenService> _halloweenService;
    const std::shared_ptr<core::ITimerService> _timerService;
    const std::shared_ptr<IHalloweenBanner> _halloweenBanner;
    const std::shared_ptr<hud::IAudioManager> _audioManager;
};

}  // namespace brim::liveops
