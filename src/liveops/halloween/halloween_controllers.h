#pragma once

#include "engine/core/math.h"
#include "liveops/crm/campaign_widget_controller.h"
#include "liveops/halloween/halloween_contract.h"

namespace brim::hud {
class AtoBHelper;
class IAudioManager;
}  // namespace brim::hud
namespace brim::tiles {
class TileBlockView;
}

namespace brim::liveops {

class IHalloweenBanner;
class IHalloweenWidgetView;

// The widget on every map, and on the tile screen of the Halloween map. It counts the pumpkins as they land, and
// leads to that map.
class HalloweenWidgetController final : public CampaignWidgetController {
public:
    HalloweenWidgetController(std::shared_ptr<IHalloweenService> service, Widgets widgets,
                              std::shared_ptr<startup::ITimerService> timerService,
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
                              std::shared_ptr<startup::ITimerService> timerService,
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
    void ShowTime();
    void OnCampaignStateChanged();
    void OnClicked();

    const std::shared_ptr<IHalloweenService> _halloweenService;
    const std::shared_ptr<startup::ITimerService> _timerService;
    const std::shared_ptr<IHalloweenBanner> _halloweenBanner;
    const std::shared_ptr<hud::IAudioManager> _audioManager;
};

// Shows the result on the tile screen, where the last pumpkin is found.
class HalloweenHandleStateTileController final : public frame::ControllerBase {
public:
    explicit HalloweenHandleStateTileController(std::shared_ptr<IHalloweenService> service)
        : _service(std::move(service)) {}

private:
    void OnStart() override;
    void OnStop() override { _service->CampaignStateChanged.RemoveAll(this); }
    Task<> OnCampaignStateChanged();

    const std::shared_ptr<IHalloweenService> _service;
};

// Gives the pumpkin of a block that has just been coloured, if it has one, and completes when that has landed.
class AddCrmDecorationsCurrencyController final
    : public frame::ControllerWithUnitResult,
      public frame::IControllerArgsProvider<std::shared_ptr<tiles::TileBlockView>> {
public:
    AddCrmDecorationsCurrencyController(std::shared_ptr<IHalloweenService> service,
                                        std::shared_ptr<hud::IAudioManager> audioManager,
                                        std::shared_ptr<hud::AtoBHelper> atoBHelper)
        : _halloweenService(std::move(service)),
          _audioManager(std::move(audioManager)),
          _atoBHelper(std::move(atoBHelper)) {}

    void SetArg(std::shared_ptr<tiles::TileBlockView> block) override;

private:
    static constexpr int AMOUNT = 1;

    void OnStart() override { FailOnError(Run()); }
    Task<> Run();
    Task<> CollectDecoration();

    const std::shared_ptr<IHalloweenService> _halloweenService;
    const std::shared_ptr<hud::IAudioManager> _audioManager;
    const std::shared_ptr<hud::AtoBHelper> _atoBHelper;
    int _decorationId = 0;
    Vec3 _startPosition{0};
};

}  // namespace brim::liveops
