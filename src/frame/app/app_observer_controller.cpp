/*
 * Ties the observers' run to the controller's own and passes the application's quit on as a
 * bubbling controller event. ControllerBase subscribes before OnStart and unsubscribes after
 * OnStop, so a quit raised while an observer starts or stops still reaches the tree.
 */
#include "frame/app/app_observer_controller.h"

#include "frame/app/application_events.h"
#include "frame/logging/log_groups.h"

namespace brim::frame {

void AppObserverController::OnStart() {
    for (const auto& observer : _observers) {
        observer->Start();
    }
}

void AppObserverController::OnStop() {
    for (const auto& observer : _observers) {
        observer->Stop();
    }
}

void AppObserverController::AddEventHandlers() {
    _appEvents->ApplicationQuitting.Add(this, &AppObserverController::OnApplicationQutting);
}

void AppObserverController::RemoveEventHandlers() {
    _appEvents->ApplicationQuitting.Remove(this, &AppObserverController::OnApplicationQutting);
}

void AppObserverController::OnApplicationQutting() {
    Logger.Info(LogGroups::Controllers, "OnApplicationQutting '" + ControllerName() + "'");
    DispatchBubblingEvent(ApplicationQuttingEvent());
}

}  // namespace brim::frame
