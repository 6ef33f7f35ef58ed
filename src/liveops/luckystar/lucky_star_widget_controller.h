#pragma once

#include "liveops/crm/campaign_widget_controller.h"
#include "liveops/luckystar/lucky_star_contract.h"

namespace brim::hud {
struct AtoBRewardData;
class IAtoBRewardModel;
}  // namespace brim::hud
namespace brim::progress {
class IStarsModel;
}

namespace brim::liveops {

// The widget on the map and on the tile screen. It counts on as stars land, and opens the intro popup.
class LuckyStarWidgetController final : public CampaignWidgetController {
public:
    LuckyStarWidgetController(std::shared_ptr<IVododEzerUervice> service, Widgets widgets,
                              std::shared_ptr<startup::ITimerService> timerService,
                              std::shared_ptr<progress::IStarsModel> starsModel);

private:
    Task<> OpenPopup() override;
    void OnShown() override;
    void OnStop() override;
    void OnStarsLanded(const hud::AtoBRewardData& reward);

    const std::shared_ptr<hud::IAtoBRewardModel> _starsModel;
};

}  // namespace brim::liveops
