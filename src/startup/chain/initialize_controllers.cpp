#include "startup/chain/initialize_controllers.h"

#include "startup/features/load_game_features_controller.h"

namespace brim::startup {

Task<> InitializeController::Run() {
    co_await CreateAndAddController<LoadGameFeaturesController>();
    if (StopToken().stop_requested()) {
        co_return;
    }
    for (const auto& service : _services) {
        co_await service->Initialize(_token);
    }
    Complete();
}

Task<> InitializeGameServiceController::Run() {
    for (const auto& service : _services) {
        co_await service->Initialize(_token);
    }
    if (!StopToken().stop_requested()) {
        Complete();
    }
}

}  // namespace brim::startup
