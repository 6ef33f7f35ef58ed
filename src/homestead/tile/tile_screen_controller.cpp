#include "homestead/tile/tile_screen_controller.h"

#include "homestead/homestead_events.h"
#include "homestead/service/homestead_analytics.h"
#include "homestead/service/homestead_service_contract.h"
#include "homestead/tile/homestead_tile_builder_controller.h"
#include "homestead/vote/vote_result_controller.h"
#include "homestead/vote/vote_tile_builder_controller.h"
#include "services/analytics/analytics_service_contract.h"
#include "tiles/builder/tile_events.h"

namespace brim::homestead {

void HomesteadTileViewBaseController::OnStart() {
    _homesteadService->CampaignState()->SendEvent(
        liveops::PauseCampaignStateEvent(liveops::PauseStateEventSource::HomesteadTileBuilder));
}

void HomesteadTileViewBaseController::OnStop() {
    _homesteadService->CampaignState()->SendEvent(liveops::ResumeCampaignStateEvent());
}

bool HomesteadTileViewBaseController::HandleEvent(const frame::ControllerEvent& event) {
    if (!event.Is<HomesteadBackButtonClickedEvent>()) {
        return false;
    }
    OnBackButtonClicked();
    Complete(HomesteadTileViewResult());
    return true;
}

Task<> HomesteadTileScreenController::Run() {
    do {
        const auto screen = co_await ShowScreen();
        if (StopToken().stop_requested()) {
            co_return;
        }
        if (!screen.IsCompleted()) {
            Cancel();
            co_return;
        }
        _data.ScreenType = screen.Result().ScreenType;
        _data.Completed = screen.Result().Completed;
        if (_data.ScreenType == TrailTileStatus::Idle) {
            Complete(screen.Result());
        }
    } while (_data.ScreenType != TrailTileStatus::Idle);
}

Task<frame::OperationResult<HomesteadTileViewResult>> HomesteadTileScreenController::ShowScreen() {
    const HomesteadTileRenderData tile{_data.MissionId, _data.Completed};
    switch (_data.ScreenType) {
        case TrailTileStatus::Idle: return CreateAndAddController<homestead::HomesteadVoteTileBuilderController>(tile);
        case TrailTileStatus::Pending:
            return CreateAndAddController<homestead::HomesteadVoteTilePendingController>(tile);
        case TrailTileStatus::Ready: return CreateAndAddController<homestead::HomesteadVoteResultController>(tile);
        case TrailTileStatus::Completed:
            return CreateAndAddController<homestead::HomesteadVoteCompleteController>(tile);
    }
    Logger.Error("Try to open HomesteadTileViewController with empty type!");
    return CreateAndAddController<HomesteadTileBuilderController>(tile);
}

bool HomesteadTileScreenController::HandleEvent(const frame::ControllerEvent& event) {
    const auto* shared = event.As<tiles::TileSharedEvent>();
    if (shared) {
        _analytics->SendTileSharedEvent({
            .TileType = NameOf(core::TileType::Campaign),
            .TileId = HomesteadAnalyticsHelper::GetMissionId(_homesteadService->AnalyticsCampaignId(), _data.MissionId),
            .TriggeredBy =
                shared->TriggeredBy.empty() ? HomesteadAnalyticsEventTypes::HomesteadPlayed : shared->TriggeredBy,
        });
    }
    return shared != nullptr;
}

}  // namespace brim::homestead
