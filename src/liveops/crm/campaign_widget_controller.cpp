#include "liveops/crm/campaign_widget_controller.h"

#include "frame/logging/tracelog_constants.h"
#include "liveops/views/campaign_widget.h"
#include "startup/services/timer_service.h"

namespace brim::liveops {

CampaignWidgetController::CampaignWidgetController(CrmCampaign campaign, const Widgets& widgets,
                                                   std::shared_ptr<startup::ITimerService> timerService)
    : _campaign(std::move(campaign)), _timerService(std::move(timerService)) {
    const auto found = std::ranges::find(widgets, _campaign->FeatureId(), &ICampaignWidgetView::FeatureId);
    _widget = found == widgets.end() ? nullptr : *found;
}

void CampaignWidgetController::OnStart() {
    if (!_widget) {
        Logger.Error("Can't find widget for " + _campaign->Id());
        return;
    }
    if (!_campaign->IsActive()) {
        return;
    }
    _timerService->OnUpdate.Add(this, &CampaignWidgetController::ShowTime);
    _campaign->CampaignStateChanged.Add(this, &CampaignWidgetController::OnCampaignStateChanged);
    _widget->Clicked.Add(this, &CampaignWidgetController::OnClicked);
    _widget->SetActive(true);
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
    const auto dto = _campaign->CampaignModel()->GetDto();
    _widget->SetProgressText(fmt::format("{0}/{1}", dto.Progress, dto.Goal));
    _widget->SetProgress(dto.Fraction());
}

void CampaignWidgetController::ShowTime() {
    _widget->SetTime(TimeText(TimeSpan::FromSeconds(_campaign->SecondsLeft())));
}

void CampaignWidgetController::OnCampaignStateChanged() {
    _widget->SetActive(_campaign->IsActive());
    ShowProgress();
}

Task<> CampaignWidgetController::OnClicked() {
    Logger.TraceFormat(frame::TracelogConstants::FEATURE_WIDGET_CLICKED_FORMAT, _campaign->Id());
    return OpenPopup();
}

}  // namespace brim::liveops
