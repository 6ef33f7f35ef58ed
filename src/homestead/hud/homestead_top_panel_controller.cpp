/*
 * Ties the top panel to its sources: the back button's click goes up as a bubbling event, the
 * logo's click opens the quest popup, and the other signals redraw the balance or the time left.
 */
#include "homestead/hud/homestead_top_panel_controller.h"

#include "homestead/homestead_events.h"
#include "homestead/hud/quest_popup_controllers.h"

namespace brim::homestead {

void HomesteadTopPanelController::OnStart() {
    _panel->SetActive(true);
    // Both values are drawn once here, as the handlers redraw them only when something changes.
    ShowBalance();
    ShowTimeLeft();
}

void HomesteadTopPanelController::AddEventHandlers() {
    _backButton->Clicked.Add(this, [this] { DispatchBubblingEvent(HomesteadBackButtonClickedEvent()); });
    _tokens->Changed.Add(this, &HomesteadTopPanelController::ShowBalance);
    _timer->OnUpdate.Add(this, &HomesteadTopPanelController::ShowTimeLeft);
    _latePayments->Paid.Add(this, [this](const auto&) { ShowBalance(); });
    _logo->Clicked.Add(this, [this] { CreateAndAddController<HomesteadCRMPopupController>(); });
}

// Mirrors AddEventHandlers source by source: those handlers capture this, so a subscription added
// there needs its removal here.
void HomesteadTopPanelController::RemoveEventHandlers() {
    _backButton->Clicked.RemoveAll(this);
    _tokens->Changed.RemoveAll(this);
    _timer->OnUpdate.RemoveAll(this);
    _latePayments->Paid.RemoveAll(this);
    _logo->Clicked.RemoveAll(this);
}

}  // namespace brim::homestead
