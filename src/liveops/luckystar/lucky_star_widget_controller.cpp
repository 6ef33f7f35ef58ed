/*
 * Refreshes the progress when stars land, before the base handles the landing, and opens the intro
 * popup when asked.
 */
#include "liveops/luckystar/lucky_star_widget_controller.h"

#include "liveops/crm/crm_popup_controllers.h"

namespace brim::liveops {

Task<> LuckyStarWidgetController::OpenPopup() {
    co_await CreateAndAddController<CrmCampaignIntroController>(_campaign);
}

void LuckyStarWidgetController::OnStarsLanded(int amount) {
    ShowProgress();
    StarsWidgetController::OnStarsLanded(amount);
}

}  // namespace brim::liveops
