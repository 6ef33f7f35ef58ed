/*
 * Decides whether the explanation of the vote appears, and then runs it. Swipes and taps become
 * page turns in the view, which answers with PageChanged, and that sets the page's title. Either
 * button stores the flag that keeps the popup from coming back.
 */
#include "homestead/vote/sending_to_vote_popup_controller.h"

#include "homestead/service/homestead_service_contract.h"

namespace brim::homestead {
namespace {

// Under this key the storage remembers that the popup was dismissed; another key would show it
// again.
constexpr auto kStepKey = "HomesteadSendingToVote_Tutorial";
constexpr std::array kPageTitles{"CUSTOMIZE TILES", "SUBMIT FOR VOTING", "WAIT FOR RESULTS", "WIN PRIZES!"};

}  // namespace

void HomesteadSendingToVotePopupController::OnStart() {
    _isShown = _homestead->IsVotingActive() && !_storage->GetData<bool>(kStepKey) && !_homestead->IsTutorialCompleted();
    if (!_isShown) {
        // Completes without the base's start, so OnStop must skip the base's stop too; _isShown
        // carries that over.
        Complete(hud::PopupControllerResult(false));
        return;
    }
    CreateAndStart<hud::SwipeTapDetectController>();
    // The event tells only of turns, so the page already showing gets its title here.
    OnPageChanged(Popup->CurrentPageIndex());
    PopupController::OnStart();
}

void HomesteadSendingToVotePopupController::OnStop() {
    if (_isShown) {
        PopupController::OnStop();
    }
}

void HomesteadSendingToVotePopupController::AddEventHandlers() {
    PopupController::AddEventHandlers();
    Popup->PageChanged.Add(this, &HomesteadSendingToVotePopupController::OnPageChanged);
}

void HomesteadSendingToVotePopupController::RemoveEventHandlers() {
    Popup->PageChanged.RemoveAll(this);
    PopupController::RemoveEventHandlers();
}

bool HomesteadSendingToVotePopupController::HandleEvent(const frame::ControllerEvent& event) {
    if (const auto* swipe = event.As<hud::SwipeDetectedEvent>()) {
        Popup->NavigateToPage(swipe->SwipeAction.direction);
    } else if (event.Is<hud::SingleTapEvent>()) {
        Popup->GoToNextPage();
    } else {
        return false;
    }
    return true;
}

void HomesteadSendingToVotePopupController::PopupOnSubmitButtonClicked() {
    _storage->SetData(kStepKey, true);
    PopupController::PopupOnSubmitButtonClicked();
}

void HomesteadSendingToVotePopupController::PopupOnCloseButtonClicked() {
    // Closing early counts as seen, just like submitting.
    _storage->SetData(kStepKey, true);
    PopupController::PopupOnCloseButtonClicked();
}

void HomesteadSendingToVotePopupController::OnPageChanged(int index) {
    if (index < std::ssize(kPageTitles)) {
        Popup->SetDescriptionText(kPageTitles.at(index));
    } else {
        Logger.Error("PageIndex > SliderCount");
    }
}

}  // namespace brim::homestead
