/*
 * Drives the screens for a tile that has gone to the vote: the shared base, the countdown and the
 * final score. The base announces the voting screen on start, puts up the view, the background and
 * the borrowed tile when a derived class calls ShowScreen, and undoes the announcement and the
 * view changes on stop. The pending screen ticks with the timer service until the end date and
 * reports the tile's next status, while the complete screen shows the score and returns to the
 * trail.
 */
#include "homestead/vote/vote_screen_controllers.h"

#include "core/timer_service.h"
#include "frame/text/time_text.h"
#include "homestead/hud/homestead_top_panel_contract.h"
#include "homestead/model/homestead_voting_screen_event.h"
#include "homestead/service/homestead_service_contract.h"
#include "homestead/tile/tile_render_controller.h"
#include "tiles/selector/block_selector_contract.h"
#include "tiles/sharing/share_tile_controller.h"
#include "voting/core/voting_analytics.h"
#include "voting/core/voting_helper.h"

namespace brim::homestead {

using homestead::TrailTileStatus;

HomesteadVoteTileScreenBaseController::HomesteadVoteTileScreenBaseController(
    std::shared_ptr<homestead::IHomesteadService> homestead, std::shared_ptr<voting::IVotingService> voting,
    std::shared_ptr<VoteTileStage> stage, std::shared_ptr<IVoteTileScreenView> screen,
    std::shared_ptr<frame::IView> background)
    : HomesteadTileViewBaseController(std::move(homestead)),
      _voting(std::move(voting)),
      _stage(std::move(stage)),
      _screen(std::move(screen)),
      _background(std::move(background)) {}

void HomesteadVoteTileScreenBaseController::OnStart() {
    HomesteadTileViewBaseController::OnStart();
    // The false sent here is matched by the true in OnStop, so a derived class that overrides
    // either has to call the base.
    DispatchBubblingEvent(homestead::HomesteadVotingScreenEvent(false));
}

void HomesteadVoteTileScreenBaseController::OnStop() {
    // This runs even if ShowScreen was not reached, as when voting is over at the start. Setting
    // the same states again is all it does then.
    _stage->TopPanel->SetActiveLogo(true);
    _screen->SetActive(false);
    _background->SetActive(false);
    DispatchBubblingEvent(homestead::HomesteadVotingScreenEvent(true));
    HomesteadTileViewBaseController::OnStop();
}

// Derived classes call this after filling their view, so that the screen comes up with its values
// in place.
void HomesteadVoteTileScreenBaseController::ShowScreen(std::string shareTriggeredBy) {
    _screen->SetActive(true);
    _background->SetActive(true);
    _stage->Tile->MoveToScreenContainer(true, _screen->GetRectTransform());
    _stage->TopPanel->SetActiveLogo(false);
    CreateAndStart<tiles::ShareTileLiteController>(
        tiles::ShareTileData{_stage->ShareButton, std::move(shareTriggeredBy)});
    CreateAndStart<homestead::HomesteadTileRenderController>(_data);
    _stage->BlockSelector->SetActive(false);
}

std::string HomesteadVoteTileScreenBaseController::VotableId() const {
    // The voting service knows a tile by this id, which is derived from the mission and is not the
    // mission id itself.
    return voting::VotingHelper::GetTileId(_data.MissionId);
}

// The view is copied into the base and moved into the member afterwards, since the base is built
// first.
HomesteadVoteTilePendingController::HomesteadVoteTilePendingController(
    std::shared_ptr<homestead::IHomesteadService> homestead, std::shared_ptr<voting::IVotingService> voting,
    std::shared_ptr<VoteTileStage> stage, std::shared_ptr<IVotingPendingScreenView> view,
    std::shared_ptr<IVotePendingBackgroundView> background, std::shared_ptr<core::ITimerService> timer)
    : HomesteadVoteTileScreenBaseController(std::move(homestead), std::move(voting), std::move(stage), view,
                                            std::move(background)),
      _view(std::move(view)),
      _timer(std::move(timer)) {}

void HomesteadVoteTilePendingController::OnStart() {
    HomesteadVoteTileScreenBaseController::OnStart();
    _pendingEnd = _voting->GetTilePendingDate(VotableId());
    // The clock is set once by hand, or it would stay blank until the timer's first update.
    CountDown();
    ShowScreen("Tile_Played");
}

void HomesteadVoteTilePendingController::AddEventHandlers() {
    _timer->OnUpdate.Add(this, &HomesteadVoteTilePendingController::CountDown);
    // Leaving by the button reports Idle, while a countdown that runs out reports Ready.
    _view->Submit.Add(this, [this] { EndWith(TrailTileStatus::Idle); });
}

void HomesteadVoteTilePendingController::RemoveEventHandlers() {
    _timer->OnUpdate.RemoveAll(this);
    _view->Submit.RemoveAll(this);
}

void HomesteadVoteTilePendingController::CountDown() {
    if (!_pendingEnd) {
        return;
    }
    // The clamp keeps the clock from going negative and makes the equality test below reliable.
    // Three seconds past the end, -3 s becomes zero, the clock shows zero and the screen ends.
    const auto left = std::max(*_pendingEnd - DateTime::Now(), TimeSpan());
    _view->SetTime(frame::TimeExtension::ToTotalHoursMinSec(left));
    if (left == TimeSpan()) {
        EndWith(TrailTileStatus::Ready);
    }
}

void HomesteadVoteTilePendingController::EndWith(TrailTileStatus next) {
    // Clearing the date first makes later timer updates return at the top of CountDown, so the
    // countdown completes the screen once.
    _pendingEnd.reset();
    Complete(homestead::HomesteadTileViewResult(_data.MissionId, _data.IsCompleted, next));
}

HomesteadVoteCompleteController::HomesteadVoteCompleteController(
    std::shared_ptr<homestead::IHomesteadService> homestead, std::shared_ptr<voting::IVotingService> voting,
    std::shared_ptr<VoteTileStage> stage, std::shared_ptr<IVotingCompleteScreenView> view,
    std::shared_ptr<IVotePendingBackgroundView> background)
    : HomesteadVoteTileScreenBaseController(std::move(homestead), std::move(voting), std::move(stage), view,
                                            std::move(background)),
      _view(std::move(view)) {}

void HomesteadVoteCompleteController::OnStart() {
    HomesteadVoteTileScreenBaseController::OnStart();
    // Voting may have ended since the trail was drawn. The screen then closes before it was put
    // up.
    if (!_homesteadService->IsVotingActive()) {
        BackToTrail();
        return;
    }
    _view->SetStarProgress(_voting->GetTileVoteScore(VotableId()));
    ShowScreen(voting::VotingAnalyticsEventTypes::VotingScoreReceived);
}

void HomesteadVoteCompleteController::AddEventHandlers() {
    _view->Submit.Add(this, [this] { BackToTrail(); });
}

}  // namespace brim::homestead
