/*
 * Turns a tapped tile into an answer on whether its mission opens. The controller picks the
 * strategy by the tile's status, and the one for idle tiles asks the player through popups that
 * run under that controller.
 */
#include "homestead/scene/trail_navigation.h"

#include "homestead/tile/mission_popup_controller.h"
#include "homestead/vote/mission_info_controller.h"
#include "homestead/vote/sending_to_vote_popup_controller.h"

namespace brim::homestead {

Task<NavigateToResult> DefaultNavigateToStrategy::NavigateTo(Parent parent, int missionId) {
    frame::OperationResult<hud::PopupControllerResult> answer;
    if (_service->IsVotingEnabled()) {
        // This popup's own answer is not used; the mission info that follows decides.
        co_await parent->CreateAndAddController<homestead::HomesteadSendingToVotePopupController>();
        if (parent->StopToken().stop_requested()) {
            co_return NavigateToResult{};
        }
        answer = co_await parent->CreateAndAddController<homestead::HomesteadVotingMissionInfoController>(missionId);
    } else {
        answer = co_await parent->CreateAndAddController<HomesteadMissionPopupController>(missionId);
    }
    const bool isAccepted = !parent->StopToken().stop_requested() && answer.IsCompleted() && answer.Result().Submitted;
    // IsNeedToOpenMission is true even after a refusal, so callers must test IsNavigateSuccess
    // first, as the trail controller does.
    co_return NavigateToResult{.IsNavigateSuccess = isAccepted, .IsNeedToOpenMission = true};
}

Task<> HomesteadHandleTrailTileNavigateToController::Run() {
    const auto strategy = std::ranges::find(_strategies, _tile.TrailTileStatus, &INavigateToStrategy::TrailTileStatus);
    if (strategy == _strategies.end()) {
        Logger.Error("NavigateToStrategy not found");
        // The default result reports no success, so the trail stays open for another tap.
        Complete({});
        co_return;
    }
    const auto way = co_await (*strategy)->NavigateTo(Shared(this), _tile.MissionId);
    Complete({.MissionId = _tile.MissionId,
              .IsNavigateSuccess = way.IsNavigateSuccess,
              .IsCompleted = way.IsMissionCompleted,
              .IsNeedToOpenMission = way.IsNeedToOpenMission,
              .TileStatus = _tile.TrailTileStatus});
}

}  // namespace brim::homestead
