/*
 * Brings up a card over the main game when a vote reward is ready, and runs a one-time tutorial
 * beside it. The reminder event sets a busy flag and starts a coroutine that waits out popups,
 * rechecks that voting is active, then shows the card, plays its sound and counts the reminder.
 * The tutorial controller listens to the same view: it freezes the card once shown, points at it
 * while no popup is open, and stores a flag when the card is clicked or hides.
 */
#include "homestead/vote/vote_received_indicator_controller.h"

#include <algorithm>

#include "engine/kit/layer.h"
#include "engine/scene/scenes.h"
#include "engine/time/timer.h"
#include "hud/popups/popup_turns.h"
#include "lobby/flow/open_homestead_event.h"
#include "lobby/tutorial/tutorial_masking_area.h"
#include "lobby/tutorial/tutorial_pointer.h"
#include "voting/core/voting_constants.h"

namespace brim::homestead {
namespace {

// Each view stands on a canvas of its own, right under its scene's root.
bool IsAPopupOpen() {
    for (const auto& scene : Scenes::World().Children()) {
        for (const auto& canvas : scene->Children()) {
            // A popup counts when it is active in the hierarchy, so a view that stays loaded but
            // is switched off does not hold the reminder back.
            if (canvas->SortingOrder() == kit::Order(kit::Layer::Popups) &&
                std::ranges::any_of(canvas->Children(), &SceneObject::ActiveInHierarchy)) {
                return true;
            }
        }
    }
    return false;
}

}  // namespace

void VoteReceivedIndicatorController::OnStart() {
    CreateAndAddController<VotingTutorialController>();
}

void VoteReceivedIndicatorController::AddEventHandlers() {
    // Without active voting nothing is subscribed. The removal below has no such test, because
    // voting may end between the two calls.
    if (_service->IsVotingActive()) {
        _voting->TileRewardIsReadyReminder.Add(this, &VoteReceivedIndicatorController::OnRewardReady);
        _view->CheckClicked.Add(this, [this] {
            _isBusy = false;
            DispatchBubblingEvent(lobby::OpenHomesteadEvent());
        });
        _view->IndicationHide.Add(this, [this] { _isBusy = false; });
    }
}

void VoteReceivedIndicatorController::RemoveEventHandlers() {
    _voting->TileRewardIsReadyReminder.RemoveAll(this);
    _view->CheckClicked.RemoveAll(this);
    _view->IndicationHide.RemoveAll(this);
}

void VoteReceivedIndicatorController::OnRewardReady() {
    // The exchange tests and sets the flag in one go, so a second reminder cannot start a second
    // wait.
    if (!std::exchange(_isBusy, true)) {
        ShowWhenUncovered();
    }
}

Task<> VoteReceivedIndicatorController::ShowWhenUncovered() {
    // Popups are checked again after the wait. If one is open by then, the loop goes back to
    // waiting.
    do {
        co_await hud::PopupTurns::Quiet(StopToken());
    } while (!StopToken().stop_requested() && IsAPopupOpen());
    // Once the quest is over there is nowhere to lead.
    if (StopToken().stop_requested() || !_service->IsVotingActive()) {
        // Without this reset, a reminder that was dropped would block the later ones.
        _isBusy = false;
        co_return;
    }
    _view->ShowIndicator();
    _audio->PlaySound(voting::VoteAudioMap::ResultReady);
    _voting->CountReminderShown();
}

void VotingTutorialController::OnStart() {
    if (!_service->IsVotingActive() ||
        _storage->GetData<bool>(voting::VotingConstants::TutorialVoteReceivedIndicatorStep)) {
        Complete();
        return;
    }
    _view->CheckClicked.Add(this, &VotingTutorialController::FinishStep);
    _view->IndicationHide.Add(this, &VotingTutorialController::FinishStep);
    _view->IndicationShowed.Add(this, &VotingTutorialController::ShowTutorial);
}

void VotingTutorialController::OnStop() {
    _view->CheckClicked.RemoveAll(this);
    _view->IndicationHide.RemoveAll(this);
    _view->IndicationShowed.RemoveAll(this);
    _view->UnfreezeAnimator();
}

void VotingTutorialController::ShowTutorial() {
    _view->FreezeAnimator();
    // The card is frozen at each showing, but the pointing loop starts just once, or two loops
    // would each add a mask.
    if (!std::exchange(_isShown, true)) {
        PointAtIndicator();
    }
}

Task<> VotingTutorialController::PointAtIndicator() {
    std::shared_ptr<frame::ControllerBase> mask;
    std::shared_ptr<frame::ControllerBase> pointer;
    while (!StopToken().stop_requested()) {
        // Mask and pointer come and go as a pair, so testing the mask alone tells the state of
        // both.
        if (const bool isClear = !IsAPopupOpen(); isClear && !mask) {
            mask = CreateAndStart<lobby::TutorialMaskingAreaController>(Shared(&_view->Transform()));
            pointer = CreateAndStart<lobby::TutorialPointerController>(Shared(&_view->TutorialPlaceholder()));
        } else if (!isClear && mask) {
            RemoveController(std::exchange(mask, nullptr));
            RemoveController(std::exchange(pointer, nullptr));
        }
        co_await NextFrame();
    }
}

void VotingTutorialController::FinishStep() {
    _storage->SetData(voting::VotingConstants::TutorialVoteReceivedIndicatorStep, true);
    Complete();
}

}  // namespace brim::homestead
