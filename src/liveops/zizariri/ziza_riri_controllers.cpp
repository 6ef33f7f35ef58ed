/*
 * Counts a completed tile for the campaign and shows the result on the widget. The tile controller
 * listens to star changes and reports the tile at most once between start and stop; the widget
 * controller plays the pending animation when shown.
 */
#include "liveops/zizariri/ziza_riri_controllers.h"

#include "liveops/views/campaign_widget.h"
#include "progress/models/resource_models.h"
#include "services/analytics/analytics_service_contract.h"
#include "tiles/builder/tile_builder_model_contract.h"

namespace brim::liveops {

void ZizaRiriOnTileController::OnStart() {
    // A tile already complete at the start is not counted again.
    _isTileCounted = _tileBuilderModel->IsFullCompleted();
    _starsModel->StarsModelChanged.Add(this, &ZizaRiriOnTileController::OnStarsChanged);
}

void ZizaRiriOnTileController::OnStop() {
    _starsModel->StarsModelChanged.Remove(this, &ZizaRiriOnTileController::OnStarsChanged);
}

void ZizaRiriOnTileController::OnStarsChanged() {
    if (!_isTileCounted && _service->IsActive() && _tileBuilderModel->IsFullCompleted()) {
        // Set before the calls below, so a further star change cannot count the same tile twice.
        _isTileCounted = true;
        _service->CompleteTile();
        _analyticsService->PlayTileCampaignEvent({.TilesGoal = _service->GoalTilesCount(),
                                                  .TilesStatus = _service->CompletedTilesCount(),
                                                  .CampaignTimer = static_cast<double>(_service->SecondsLeft())});
    }
}

std::string ZizaRiriWidgetController::TimeText(TimeSpan left) const {
    const int hours = static_cast<int>(left.TotalHours());
    // Hours are not padded: 5 hours, 3 minutes and 9 seconds give 5:03:09, and without the hours
    // 00:03:09.
    return fmt::format("{}:{:02}:{:02}", hours > 0 ? std::to_string(hours) : "00", left.Minutes(), left.Seconds());
}

void ZizaRiriWidgetController::OnShown() {
    if (_service->HasPendingWinAnimation()) {
        // Cleared first, so the next showing does not replay it.
        _service->SetHasPendingWinAnimation(false);
        _widget->PlayProgressAnimation();
    }
}

// Hidden, the widget holds no count of its own until its next start.
void ZizaRiriWidgetController::OnStop() {
    CampaignWidgetController::OnStop();
    if (_widget) {
        ShowCount(0, 0);
        _widget->SetTime(TimeText({}));
    }
}

}  // namespace brim::liveops
