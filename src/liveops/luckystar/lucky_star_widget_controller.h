#pragma once

#include "liveops/crm/campaign_widget_controller.h"
#include "liveops/luckystar/lucky_star_contract.h"

namespace brim::liveops {

// The widget on the map and on the tile screen. It counts on as stars land, and opens the intro popup.
class LuckyStarWidgetController final : public StarsWidgetController {
public:
    LuckyStarWidgetController(std::shared_ptr<IVododEzerUervice> service, Widgets widgets,
                              std::shared_ptr<core::ITimerService> timerService,
                              std::shared_ptr<progress::IStarsModel> starsModel)
        : StarsWidgetController(std::move(service), widgets, std::move(timerService), std::move(starsModel)) {}

private:
    Task<> OpenPopup() override;
    void OnStarsLanded(int amount) override;
};

}  // namespace brim::liveops
