/*
 * Does its whole job within OnStart, so its result is set before Start returns.
 */
#include "frame/controllers/app_clearing_controller.h"

#include "engine/resources/resources.h"

namespace brim::frame {

void AppClearingController::OnStart() {
    Logger.Trace("start clearing");
    resources::UnloadUnused();
    Logger.Trace("finish clearing");
    Complete();
}

}  // namespace brim::frame
