/*
 * Drives one campaign's widget on a screen: finds the view by feature id, shows it once the
 * campaign is active, and feeds it the time on timer updates and the progress from the campaign's
 * model. OnStart listens to the campaign; Show adds the timer and the taps; OnStop takes all of
 * these back. The variant for stars hooks in through OnShown and adds a subscription of its own.
 */
#include "liveops/crm/campaign_widget_controller.h"

#include "core/breadcrumbs.h"
#include "core/reward_model.h"
#include "core/timer_service.h"
#include "frame/text/time_text.h"
#include "liveops/crm/crm_popup_controllers.h"
#include "liveops/views/campaign_widget.h"
#include "progress/models/resource_models.h"

namespace brim::liveops {

CampaignWidgetController::CampaignWidgetController(CrmCampaign campaign, const Widgets& widgets,
                                                   std::shared_ptr<core::ITimerService> timerService)
    : _campaign(std::move(campaign)), _timerService(std::move(timerService)) {
    // Searches with _campaign, because the parameter has been moved from by now. No match leaves
    // _widget null, which OnStart checks before anything else uses it.
    const auto found = std::ranges::find(widgets, _campaign->FeatureId(), &ICampaignWidgetView::FeatureId);
    _widget = found == widgets.end() ? nullptr : *found;
}

void CampaignWidgetController::OnStart() {
    if (!_widget) {
        Logger.Error("Can't find widget for " + _campaign->Id());
        return;
    }
    // An override may ask IsOnTileScreen, so SetArg has to come before OnStart. A widget that
    // doesn't belong here gets no subscription and so can't appear later either.
    if (!BelongsOnScreen()) {
        return;
    }
    _campaign->CampaignStateChanged.Add(this, &CampaignWidgetController::OnCampaignStateChanged);
    if (_campaign->IsActive()) {
        Show();
    }
}

void CampaignWidgetController::Show() {
    // Sends later state changes down the update path of OnCampaignStateChanged, so that the timer
    // and the taps aren't subscribed a second time.
    _isShown = true;
    _timerService->OnUpdate.Add(this, &CampaignWidgetController::ShowTime);
    _widget->Clicked.Add(this, &CampaignWidgetController::OnClicked);
    _widget->SetActive(true);
    // Fills in the time at once rather than leaving it until the next timer update.
    ShowTime();
    ShowProgress();
    OnShown();
}

void CampaignWidgetController::OnStop() {
    _timerService->OnUpdate.RemoveAll(this);
    _campaign->CampaignStateChanged.RemoveAll(this);
    if (_widget) {
        _widget->Clicked.RemoveAll(this);
        _widget->SetActive(false);
    }
}

void CampaignWidgetController::ShowProgress() {
    const auto model = _campaign->CampaignModel();
    ShowCount(model->ProgressValue(), model->GoalValue());
}

void CampaignWidgetController::ShowCount(int progress, int goal) {
    // With 3 of 12 the text is "3/12" and the bar stands at 0.25. With a goal of 0 the bar stays
    // at 0.
    _widget->SetProgressText(fmt::format("{0}/{1}", progress, goal));
    _widget->SetProgress(FractionOf(progress, goal));
}

std::string CampaignWidgetController::TimeText(TimeSpan left) const {
    return frame::TimeExtension::ToTotalHoursMinSec(left, CrmCampaignConstants::DaysCollapseForTimerView);
}

Task<> CampaignWidgetController::OpenPopup() {
    co_await CreateAndAddController<CrmCampaignInfoController>(
        CrmCampaignControllerDto{CrmCampaignAnalyticsConsts::TriggeredByLogo, _campaign});
}

void CampaignWidgetController::ShowTime() {
    _widget->SetTime(TimeText(TimeSpan::FromSeconds(_campaign->SecondsLeft())));
}

// A campaign can start while its screen is open, at its hour or with the player's stars.
void CampaignWidgetController::OnCampaignStateChanged() {
    if (!_isShown) {
        if (_campaign->IsActive()) {
            Show();
        }
        return;
    }
    // The subscriptions made by Show remain while the campaign is inactive; just the view is
    // hidden.
    _widget->SetActive(_campaign->IsActive());
    ShowProgress();
}

Task<> CampaignWidgetController::OnClicked() {
    // Not a coroutine itself: it logs, then hands the popup's task to the caller.
    Logger.TraceFormat(core::TracelogConstants::FEATURE_WIDGET_CLICKED_FORMAT, _campaign->Id());
    return OpenPopup();
}

// _starsModelAtoB refers to the object that _starsModel keeps alive, so _starsModel must stay
// declared first. The cast throws std::bad_cast if the model lacks the reward interface.
StarsWidgetController::StarsWidgetController(CrmCampaign campaign, const Widgets& widgets,
                                             std::shared_ptr<core::ITimerService> timerService,
                                             std::shared_ptr<progress::IStarsModel> starsModel)
    : CampaignWidgetController(std::move(campaign), widgets, std::move(timerService)),
      _starsModel(std::move(starsModel)),
      _starsModelAtoB(dynamic_cast<core::IAtoBRewardModel&>(*_starsModel)) {}

void StarsWidgetController::OnShown() {
    _starsModelAtoB.AppliedToUser.Add(this, &StarsWidgetController::OnRewardLanded);
}

void StarsWidgetController::OnStop() {
    _starsModelAtoB.AppliedToUser.RemoveAll(this);
    CampaignWidgetController::OnStop();
}

void StarsWidgetController::OnStarsLanded(int amount) {
    _widget->SetNumber(amount);
    _widget->PlayProgressAnimation();
}

void StarsWidgetController::OnRewardLanded(const core::AtoBRewardData& reward) {
    // The event carries a reward id, and one for anything but stars is ignored.
    if (reward.Id == static_cast<int>(progress::BrimfieldRewardTypes::Stars)) {
        OnStarsLanded(static_cast<int>(reward.Amount));
    }
}

}  // namespace brim::liveops
