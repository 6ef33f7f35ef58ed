/*
 * Shows the bar, gives it the audio manager and starts the feature widgets with this controller as
 * their host. A press on the maps button leaves as a bubbling event for a parent to answer, while
 * a press on settings opens the popup's controller from here.
 */
#include "hud/panels/bottom_panel_controller.h"

#include "core/breadcrumbs.h"
#include "hud/hud_events.h"
#include "hud/panels/bottom_panel_contract.h"
#include "hud/popups/settings_popup_controller.h"

namespace brim::hud {

void BottomPanelController::OnStart() {
    _view->SetActive(true);
    _view->SetActiveAnimated(true);
    _view->SetViewAudioManager(_audio);
    // Without an argument the bar still shows and its buttons work, but no widget is started,
    // since each one is handed the data.
    if (_data) {
        for (const auto& start : _slots->Widgets.InOrder()) {
            start(*this, *_data);
        }
    }
}

void BottomPanelController::OnStop() {
    _view->SetActiveAnimated(false);
    _view->SetActive(false);
}

void BottomPanelController::AddEventHandlers() {
    _view->SettingsButton().Clicked.Add(this, &BottomPanelController::SettingsButtonOnClicked);
    _view->MapsButton().Clicked.Add(this, &BottomPanelController::MapsButtonOnClicked);
}

void BottomPanelController::RemoveEventHandlers() {
    _view->SettingsButton().Clicked.RemoveAll(this);
    _view->MapsButton().Clicked.RemoveAll(this);
}

void BottomPanelController::MapsButtonOnClicked() {
    Logger.Trace(core::TracelogConstants::BOTTOM_PANEL_MAPS_CLICKED);
    DispatchBubblingEvent(ShowMapsOverviewEvent());
}

Task<> BottomPanelController::SettingsButtonOnClicked() {
    Logger.Trace(core::TracelogConstants::BOTTOM_PANEL_SETTINGS_CLICKED);
    co_await CreateAndAddController<SettingsPopupController>();
}

}  // namespace brim::hud
