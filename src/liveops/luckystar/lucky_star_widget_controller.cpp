#include "liveops/luckystar/lucky_star_widget_controller.h"

#include "hud/rewardflight/reward_model.h"
#include "liveops/crm/crm_popup_controllers.h"
#include "liveops/views/campaign_widget.h"
#include "progress/models/resource_models.h"

namespace brim::liveops {

LuckyStarWidgetController::LuckyStarWidgetController(std::shared_ptr<IVododEzerUervice> service, Widgets widgets,
                                                     std::shared_ptr<startup::ITimerService> timerService,
                                                     std::shared_ptr<progress::IStarsModel> starsModel)
    : CampaignWidgetController(std::move(service), widgets, std::move(timerService)),
      _starsModel(starsModel, &dynamic_cast<hud::IAtoBRewardModel&>(*starsModel)) {}

Task<> LuckyStarWidgetController::OpenPopup() {
    co_await CreateAndAddController<CrmCampaignIntroController>(_campaign);
}

void LuckyStarWidgetController::OnShown() {
    _starsModel->AppliedToUser.Add(this, &LuckyStarWidgetController::OnStarsLanded);
}

void LuckyStarWidgetController::OnStop() {
    _starsModel->AppliedToUser.Remove(this, &LuckyStarWidgetController::OnStarsLanded);
    CampaignWidgetController::OnStop();
}

void LuckyStarWidgetController::OnStarsLanded(const hud::AtoBRewardData& reward) {
    if (reward.Id == static_cast<int>(progress::BrimfieldRewardTypes::Stars)) {
        ShowProgress();
        _widget->SetNumber(static_cast<int>(reward.Amount));
        _widget->PlayProgressAnimation();
    }
}

}  // namespace brim::liveops
