/*
 * Keeps the rare counter's text in step with the tile and runs its opening and closing. Changes
 * come from the model's Changed event and from the events around placing a card. When the view has
 * finished opening it raises Expanded, which starts a three-second wait and then a toggle back to
 * closed. One stop source stands for the pending wait, and a click, a new opening or the stop
 * cancels it.
 */
#include "homestead/inventory/rare_counter_controller.h"

#include "engine/time/timer.h"
#include "homestead/service/homestead_service_contract.h"
#include "homestead/tile/card_events.h"
#include "homestead/tile/mission_tile.h"

namespace brim::homestead {
namespace {

constexpr auto CounterExpandDelay = TimeSpan::FromSeconds(3);
constexpr auto RareCountFormat = "{0}/{1}";
constexpr auto VoteRareCountFormat = "{0}";

}  // namespace

void HomesteadRareCounterController::OnStart() {
    // The format goes first because the view applies it only when values are set.
    _view->SetRareCounterFormat(_homesteadService->IsVotingActive() ? VoteRareCountFormat : RareCountFormat);
    _view->SetActive(true);
    ShowCount(RequiredRares());
    _view->TryExpand(true);
}

void HomesteadRareCounterController::OnStop() {
    KeepAsItIs();
    _view->SetActive(false);
}

void HomesteadRareCounterController::AddEventHandlers() {
    _rares->Changed.Add(this, &HomesteadRareCounterController::ShowCount);
    // The view raises Clicked before it toggles, so the old wait is dropped in time; otherwise a
    // counter closed by hand would be toggled open again when the wait ran out.
    _view->Clicked.Add(this, &HomesteadRareCounterController::KeepAsItIs);
    _view->Expanded.Add(this, &HomesteadRareCounterController::CloseAfterAWhile);
}

void HomesteadRareCounterController::RemoveEventHandlers() {
    _rares->Changed.RemoveAll(this);
    _view->Clicked.RemoveAll(this);
    _view->Expanded.RemoveAll(this);
}

bool HomesteadRareCounterController::HandleEvent(const frame::ControllerEvent& event) {
    if (const auto* replacing = event.As<HomesteadBeforeApplySelectedBlockEvent>()) {
        const auto old = _tile->CardAt(replacing->ClickedBlockInfo->Position);
        // An empty position has no old card to lose. Only the text drops here, not the model's
        // count: with 3 rares of 5 placed, it reads 2/5.
        if (old && old->IsRare && !replacing->SelectedCardData->IsRare) {
            _view->SetRareCounterValues(_rares->GetTileRareItemsCount() - 1, RequiredRares());
        }
    } else if (const auto* placed = event.As<HomesteadAfterApplySelectedBlockEvent>()) {
        if (placed->SelectedCardData->IsRare) {
            _rares->Add(1, true);
            _view->TryExpand(false);
        }
    } else {
        return false;
    }
    return true;
}

int HomesteadRareCounterController::RequiredRares() const {
    return static_cast<int>(_rares->GetCurrentMissionRequiredRaresAmount(_homesteadService->GetQuest()->Id));
}

void HomesteadRareCounterController::ShowCount(int required) {
    _view->SetRareCounterValues(_rares->GetTileRareItemsCount(), required);
}

Task<> HomesteadRareCounterController::CloseAfterAWhile() {
    // Cancels the earlier wait and leaves a fresh stop source, whose token the new wait then
    // takes.
    KeepAsItIs();
    co_await Delay(CounterExpandDelay, _pendingClose.get_token());
    _view->ShowExpandAnimation();
}

}  // namespace brim::homestead
