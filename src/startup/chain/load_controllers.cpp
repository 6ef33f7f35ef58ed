#include "startup/chain/load_controllers.h"

#include <fmt/format.h>

#include "core/scene_index.h"
#include "engine/scene/scenes.h"
#include "engine/text/number_format.h"
#include "lobby/flow/load_scene_controller.h"
#include "net/account/user_data_contract.h"
#include "progress/economy/economy.h"
#include "progress/economy/game_resources_config.h"
#include "progress/models/resource_models.h"
#include "progress/record/player_progress_data.h"
#include "progress/store/progress_data_service.h"
#include "services/analytics/analytics_service_contract.h"

namespace brim::startup {

Task<> LoadController::Run() {
    co_await CreateAndAddController<LoadUserDataController>();
    co_await CreateAndAddController<lobby::LoadSceneController>(core::SceneIndex::Base);
    if (!StopToken().stop_requested()) {
        Scenes::SetActive(core::SceneIndex::Base);
        Complete();
    }
}

LoadUserDataController::LoadUserDataController(
    std::shared_ptr<net::IUserDataService> userDataService,
    std::shared_ptr<services::IAnalyticsService> analyticsService,
    std::shared_ptr<progress::ILocalPlayerProgressDataService> progressService,
    std::shared_ptr<progress::IPacksModel> packsModel,
    std::shared_ptr<const progress::GameResourcesConfig> resourcesConfig,
    std::shared_ptr<progress::IEconomicService> economicService)
    : _userDataService(std::move(userDataService)),
      _analyticsService(std::move(analyticsService)),
      _progressService(std::move(progressService)),
      _packsModel(std::move(packsModel)),
      _resourcesConfig(std::move(resourcesConfig)),
      _economicService(std::move(economicService)) {}

Task<> LoadUserDataController::Run() {
    const auto local = _progressService->ProgressData();
    const auto reply = co_await _userDataService->GetUserData(StopToken());
    const bool serverWins = reply && reply->userData && reply->userData->CachedId > local->CachedId;
    Logger.Debug(fmt::format("Get data from server. Is available and newer than local : {0}", ToText(serverWins)));
    if (serverWins) {
        Logger.Warn("Rewrite user progress with data from server.");
    }
    _progressService->UpdateProgress(serverWins ? reply->userData : local, serverWins);
    if (_progressService->IsFirstLaunch()) {
        GrantFirstLaunchEnergy();
    }
    _economicService->InitLegacyEconomic();
    Complete();
}

void LoadUserDataController::GrantFirstLaunchEnergy() {
    _packsModel->UpdatePacks(_resourcesConfig->StartEnergy, true);
    _analyticsService->SendEnergyUpdateEvent(NameOf(progress::BlockEnergyType::Package),
                                             progress::TriggeredByBlockEnergy::FirstLaunchEnergyTrigger,
                                             _packsModel->PacksCollected());
}

}  // namespace brim::startup
