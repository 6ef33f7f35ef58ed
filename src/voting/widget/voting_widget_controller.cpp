/*
 * Keeps a voting button in step with the voting service and turns a tap on it into an event that
 * bubbles up to the parents. Timer updates choose which of the button's two tabs shows, while the
 * count is written at the start and again when the service reports progress. If its data asks for
 * it, the main controller adds a tutorial controller on the same view, which ends by itself or at
 * the first tap.
 */
#include "voting/widget/voting_widget_controller.h"

#include "core/breadcrumbs.h"
#include "core/game_data.h"
#include "core/timer_service.h"
#include "lobby/flow/open_voting_others_event.h"
#include "progress/models/game_model.h"
#include "voting/common/tutorial_pointing.h"
#include "voting/core/voting_constants.h"
#include "voting/core/voting_service_contract.h"
#include "voting/others/voting_other_service_contract.h"

namespace brim::voting {

VotingWidgetController::VotingWidgetController(std::shared_ptr<IVotingWidgetView> view,
                                               std::shared_ptr<core::ITimerService> timer,
                                               std::shared_ptr<IVotingService> voting,
                                               std::shared_ptr<IVotingQuest> quest,
                                               std::shared_ptr<IVotingOtherService> round,
                                               std::shared_ptr<progress::IGameModel> gameModel)
    : _view(std::move(view)),
      _timer(std::move(timer)),
      _voting(std::move(voting)),
      _quest(std::move(quest)),
      _round(std::move(round)),
      _gameModel(std::move(gameModel)) {}

void VotingWidgetController::OnStart() {
    // Returning here leaves the view hidden, as Build made it, and no tutorial controller is
    // added.
    if (!_quest->IsVotingActive() || !_quest->IsTutorialCompleted()) {
        return;
    }
    _view->SetActive(true);
    // Called by hand so that the tabs and the count are right before the first timer or progress
    // event arrives.
    OnTick();
    ShowProgress();
    if (_data.ActivateTutorial) {
        CreateAndAddController<VotingWidgetTutorialController>();
    }
}

void VotingWidgetController::AddEventHandlers() {
    _timer->OnUpdate.Add(this, &VotingWidgetController::OnTick);
    _view->Clicked.Add(this, &VotingWidgetController::OnClicked);
    _voting->ProgressUpdated.Add(this, &VotingWidgetController::ShowProgress);
}

void VotingWidgetController::RemoveEventHandlers() {
    _timer->OnUpdate.RemoveAll(this);
    _view->Clicked.RemoveAll(this);
    _voting->ProgressUpdated.RemoveAll(this);
}

void VotingWidgetController::OnTick() {
    // Both conditions matter: with the cap reached but zero time left there is no cool-down, and
    // the progress tab may show again. The two tabs never show together, because the progress tab
    // requires isCoolingDown to be false.
    const bool isCoolingDown = _voting->IsCapAchieved() && _voting->CapTime() > TimeSpan();
    _view->SetActiveTimer(isCoolingDown);
    _view->SetActiveProgress(!isCoolingDown && _voting->IsReadyToVote() && _round->IsPairsExist() &&
                             !_round->IsWithoutProgress());
    if (isCoolingDown) {
        _view->SetProgressTimer(_voting->CapTime());
    }
}

void VotingWidgetController::ShowProgress() {
    // Without pairs the old text stays, but OnTick hides the progress tab under the same
    // condition.
    if (_round->IsPairsExist()) {
        _view->SetProgressText(fmt::format("{0}/{1}", _round->VotesCount(), _round->PairsAmount()));
    }
}

void VotingWidgetController::OnClicked() {
    Logger.TraceFormat(core::TracelogConstants::FEATURE_WIDGET_CLICKED_FORMAT, _voting->Id());
    // No map is current on a trail that was entered straight from the overview.
    const auto map = _gameModel->CurrentMapDescription();
    // A null map counts as coming from the overview, so map->id below is read only when there is a
    // map.
    const bool isFromOverview = _data.IsMapsOverviewScreenEnabled() || !map;
    DispatchBubblingEvent(
        lobby::OpenVotingOthersEvent(isFromOverview ? VotingConstants::VotingTriggeredByMapOverviewScreen : map->id));
}

void VotingWidgetTutorialController::OnStart() {
    // The pointer needs both a finished quest tutorial and an unset flag. With the quest tutorial
    // unfinished the whole widget is hidden, not just the pointer.
    if (!_quest->IsTutorialCompleted()) {
        _view->SetActive(false);
        Complete();
    } else if (_storage->GetData<bool>(StepPrefKey)) {
        Complete();
    } else {
        voting::PointAt(*this, _view->RootTransform(), _view->TutorialPointerTransform());
    }
}

void VotingWidgetTutorialController::AddEventHandlers() {
    _view->Clicked.Add(this, [this] {
        // Stored before completing, so the next OnStart finds the flag and ends without pointing.
        _storage->SetData(StepPrefKey, true);
        Complete();
    });
}

}  // namespace brim::voting
