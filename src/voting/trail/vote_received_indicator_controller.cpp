/*
 * Reminds the player in the main game that a tile's reward is ready, and on a tap asks for the
 * Homestead to be opened. A child controller teaches this once: it waits for the indicator to
 * appear, freezes it and points at it. Both listen to the same view, so one tap can open the
 * Homestead and also finish the lesson.
 */
#include "voting/trail/vote_received_indicator_controller.h"

#include "homestead/open_homestead_event.h"
#include "lobby/tutorial/tutorial_masking_area.h"
#include "lobby/tutorial/tutorial_pointer.h"
#include "voting/core/voting_constants.h"

namespace brim::voting {

void VoteReceivedIndicatorController::OnStart() {
    CreateAndAddController<VotingTutorialController>();
}

void VoteReceivedIndicatorController::AddEventHandlers() {
    // Checked when the handlers are added, so a quest that is inactive then gets no reminders from
    // this controller.
    if (_service->IsVotingActive()) {
        _voting->TileRewardIsReadyReminder.Add(this, &VoteReceivedIndicatorController::OnRewardReady);
        _view->CheckClicked.Add(this, [this] { DispatchBubblingEvent(homestead::OpenHomesteadEvent()); });
    }
}

void VoteReceivedIndicatorController::RemoveEventHandlers() {
    // Removes without asking whether the quest is active, as it may have ended since the handlers
    // were added.
    _voting->TileRewardIsReadyReminder.RemoveAll(this);
    _view->CheckClicked.RemoveAll(this);
}

void VoteReceivedIndicatorController::OnRewardReady() {
    // Once the quest is over there is nowhere to lead.
    if (_service->IsVotingActive()) {
        _view->ShowIndicator();
        _audio->PlaySound(VoteAudioMap::ResultReady);
    }
}

void VotingTutorialController::OnStart() {
    // Leaves before any handler is added, so neither a finished lesson nor an inactive quest
    // touches the indicator.
    if (!_service->IsVotingActive() || _storage->GetData<bool>(VotingConstants::TutorialVoteReceivedIndicatorStep)) {
        Complete();
        return;
    }
    _view->CheckClicked.Add(this, &VotingTutorialController::FinishStep);
    // An indicator that hides by itself also counts as seen, so the lesson does not come back.
    _view->IndicationHide.Add(this, &VotingTutorialController::FinishStep);
    _view->IndicationShowed.Add(this, &VotingTutorialController::ShowTutorial);
}

void VotingTutorialController::OnStop() {
    _view->CheckClicked.RemoveAll(this);
    _view->IndicationHide.RemoveAll(this);
    _view->IndicationShowed.RemoveAll(this);
    // Undoes the freeze from ShowTutorial; without it the indicator would stay stuck after the
    // lesson.
    _view->UnfreezeAnimator();
}

void VotingTutorialController::ShowTutorial() {
    // Holds the indicator still while the mask and the pointer are aimed at it.
    _view->FreezeAnimator();
    CreateAndStart<lobby::TutorialMaskingAreaController>(Shared(&_view->Transform()));
    CreateAndStart<lobby::TutorialPointerController>(Shared(&_view->TutorialPlaceholder()));
}

void VotingTutorialController::FinishStep() {
    _storage->SetData(VotingConstants::TutorialVoteReceivedIndicatorStep, true);
    Complete();
}

}  // namespace brim::voting
