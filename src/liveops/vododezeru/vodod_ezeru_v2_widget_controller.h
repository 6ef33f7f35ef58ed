#pragma once

#include "liveops/crm/campaign_widget_controller.h"
#include "liveops/vododezeru/vodod_ezeru_v2_contract.h"

namespace brim::hud {
class AtoBHelper;
class IAudioManager;
}  // namespace brim::hud

namespace brim::liveops {

class IVododEzeruV2WidgetView;

// The widget on the map and on the tile screen. It shows the current chase, hands out the chests of the filled ones
// in order, and ends the campaign at its goal.
class VododEzeruV2WidgetController final : public StarsWidgetController {
public:
    VododEzeruV2WidgetController(std::shared_ptr<IVododEzeruV2Service> service, Widgets widgets,
                                 std::shared_ptr<core::ITimerService> timerService,
                                 std::shared_ptr<IVododEzeruV2WidgetView> view,
                                 std::shared_ptr<progress::IStarsModel> starsModel,
                                 std::shared_ptr<hud::IAudioManager> audioManager,
                                 std::shared_ptr<hud::AtoBHelper> atoBHelper);

private:
    void OnShown() override;
    void OnStop() override;
    void ShowProgress() override;
    void OnStarsLanded(int amount) override;
    Task<> CatchUp();
    Task<bool> OfferChest(Chase chase);

    const std::shared_ptr<IVododEzeruV2Service> _vododEzeruService;
    const std::shared_ptr<IVododEzeruV2WidgetView> _vododEzeruWidgetView;
    const std::shared_ptr<hud::IAudioManager> _audioManager;
    const std::shared_ptr<hud::AtoBHelper> _aToBHelper;
    bool _isCollectingReward = false;
};

}  // namespace brim::liveops
