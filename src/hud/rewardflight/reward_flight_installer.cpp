/*
 * Binds the settings and the helper as themselves and the controllers per request, because a
 * reward controller keeps one reward's state in its fields.
 */
#include "hud/rewardflight/reward_flight_installer.h"

#include "hud/rewardflight/atob_controller.h"
#include "hud/rewardflight/reward_controllers.h"

namespace brim::hud {

void InstallRewardFlights(Container& application) {
    application.BindSelf<AtoBConfiguration>();
    application.BindSelf<AtoBHelper>();
    application.BindPerRequest<AtoBController, SilentApplyRewardController, LaunchAtoBRewardController,
                               MainAtoBRewardController>();
}

}  // namespace brim::hud
