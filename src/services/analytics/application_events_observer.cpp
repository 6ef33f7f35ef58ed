/*
 * Turns application focus and quit events into session reports. Leaving or quitting recounts the
 * tile inventory and reports a session end; coming back reports a start only after a long absence.
 */
#include "services/analytics/application_events_observer.h"

#include "services/analytics/analytics_service_contract.h"
#include "services/analytics/tile_inventory_model.h"

namespace brim::services {

void ApplicationEventsObserver::Start() {
    _appEvents->FocusLost.Add(this, &ApplicationEventsObserver::OnFocusLost);
    _appEvents->FocusRestore.Add(this, &ApplicationEventsObserver::OnFocusRestore);
    _appEvents->ApplicationQuitting.Add(this, &ApplicationEventsObserver::ReportSessionEnd);
}

void ApplicationEventsObserver::Stop() {
    _appEvents->FocusLost.RemoveAll(this);
    _appEvents->FocusRestore.RemoveAll(this);
    _appEvents->ApplicationQuitting.RemoveAll(this);
}

void ApplicationEventsObserver::OnFocusLost() {
    _focusLostTime = DateTime::Now();
    ReportSessionEnd();
}

void ApplicationEventsObserver::OnFocusRestore() {
    // The comparison is strict: back after 6 minutes, the player gets a new session; after 4
    // minutes nothing is sent.
    if (DateTime::Now() - _focusLostTime > TimeSpan::FromMinutes(SessionLostInMinutes)) {
        _tileInventory->CountAllMaps(*_gameData);
        _analytics->SendSessionStartEvent(_tileInventory->GetTileInventoryAnalyticField(false));
    }
}

void ApplicationEventsObserver::ReportSessionEnd() {
    // Count first: both getter calls only return what the last count stored.
    _tileInventory->CountAllMaps(*_gameData);
    _analytics->SendSessionEndEvent(_tileInventory->GetTileInventoryAnalyticField(false),
                                    _tileInventory->GetTileInventoryAnalyticField(true), 0);
}

}  // namespace brim::services
