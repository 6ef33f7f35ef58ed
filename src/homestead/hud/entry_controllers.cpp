/*
 * Shows the ways into the mode and keeps their countdown, amount and visibility current. The base
 * start wires the events only while the quest runs, and both the quest's end and OnStop go through
 * Hide. A click and an accepted quest popup end in the same bubbling OpenHomesteadEvent.
 */
#include "homestead/hud/entry_controllers.h"

#include "homestead/hud/quest_popup_controllers.h"
#include "lobby/flow/open_homestead_event.h"

namespace brim::homestead {

void HomesteadEntryController::OnStart() {
    // Nothing is subscribed after this return, so a quest that begins later doesn't bring the
    // entry up until the controller is started again.
    if (!_service->InProgress()) {
        return;
    }
    if (!_service->WasShown()) {
        _service->SetWasShown(true);
    }
    _service->CampaignStateChanged.Add(this, &HomesteadEntryController::OnCampaignStateChanged);
    _timer->OnUpdate.Add(this, &HomesteadEntryController::ShowTimeLeft);
    _view->Clicked.Add(this, &HomesteadEntryController::OnClicked);
    _view->SetActive(true);
    // Fills the countdown now instead of waiting for the timer's next update.
    ShowTimeLeft();
    PresentQuestOnce();
}

void HomesteadEntryController::OnStop() {
    _service->CampaignStateChanged.RemoveAll(this);
    _view->Clicked.RemoveAll(this);
    Hide();
}

Task<> HomesteadEntryController::PresentQuestOnce() {
    if (_service->CampaignIntroWasShown()) {
        co_return;
    }
    const auto answer = co_await CreateAndAddController<HomesteadCRMPopupController>();
    if (!StopToken().stop_requested() && answer.IsCompleted() && answer.Result().Submitted) {
        OnClicked();
    }
}

void HomesteadEntryController::OnCampaignStateChanged(liveops::CampaignState state) {
    if (state != liveops::CampaignState::InProgress) {
        Hide();
    }
}

void HomesteadEntryController::Hide() {
    _timer->OnUpdate.RemoveAll(this);
    _view->SetActive(false);
}

void HomesteadEntryController::OnClicked() {
    Logger.Trace(ClickBreadcrumb());
    _audio->PlaySound(HomesteadAudioMap::Entry);
    DispatchBubblingEvent(lobby::OpenHomesteadEvent());
}

void HomesteadWidgetController::OnStart() {
    _prevAmount = _tokens->Amount();
    _widget->SetCurrencyAmount(_prevAmount);
    HomesteadEntryController::OnStart();
}

void HomesteadWidgetController::OnBalanceChanged() {
    const double amount = _tokens->Amount();
    _widget->SetCurrencyAmount(amount);
    // exchange stores the new balance even on a fall: 50 to 80 announces 30, then 80 to 60 gives
    // -20 and stays silent, and the next gain counts from 60.
    if (const double added = amount - std::exchange(_prevAmount, amount); added > 0) {
        _widget->ShowAddedCoins(added);
    }
}

}  // namespace brim::homestead
