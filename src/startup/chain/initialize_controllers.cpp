/*
 * Runs two start-up steps over the shared service loop; the first loads the features beforehand
 * and leaves its services alone if stopped during that load.
 */
#include "startup/chain/initialize_controllers.h"

#include "startup/features/load_game_features_controller.h"

namespace brim::startup {

Task<> InitializeController::Run() {
    co_await CreateAndAddController<LoadGameFeaturesController>();
    if (StopToken().stop_requested()) {
        co_return;
    }
    co_await InitializeServices();
    Complete();
}

Task<> InitializeGameServiceController::Run() {
    co_await InitializeServices();
    if (!StopToken().stop_requested()) {
        Complete();
    }
}

}  // namespace brim::startup
