#pragma once

#include "frame/controllers/controller.h"

namespace brim::net {
class IUserDataService;
}
namespace brim::progress {
class IEconomicService;
class ILocalPlayerProgressDataService;
class IPacksModel;
struct GameResourcesConfig;
struct PlayerProgressData;
class IGameModel;
}  // namespace brim::progress
namespace brim::services {
class IAnalyticsService;
}
namespace brim::core {
struct GameData;
}  // namespace brim::core

namespace brim::startup {

// Loads the player's data, and then the base scene.
class LoadController final : public frame::ControllerWithUnitResult {
public:
    LoadController(std::shared_ptr<const core::GameData> gameData, std::shared_ptr<progress::IGameModel> gameModel);

protected:
    void OnStart() override { FailOnError(Run()); }

private:
    Task<> Run();
    void PreloadFirstScreen() const;

    const std::shared_ptr<const core::GameData> _gameData;
    const std::shared_ptr<progress::IGameModel> _gameModel;
};

// Takes the server's copy of the progress when it wins over ours (net::ServerCopyWins), keeping the claims and prizes
// that only ours still owes, and gives a new player energy.
class LoadUserDataController final : public frame::ControllerWithUnitResult {
public:
    LoadUserDataController(std::shared_ptr<net::IUserDataService> userDataService,
                           std::shared_ptr<services::IAnalyticsService> analyticsService,
                           std::shared_ptr<progress::ILocalPlayerProgressDataService> progressService,
                           std::shared_ptr<progress::IPacksModel> packsModel,
                           std::shared_ptr<const progress::GameResourcesConfig> resourcesConfig,
                           std::shared_ptr<progress::IEconomicService> economicService);

protected:
    void OnStart() override { FailOnError(Run()); }

private:
    Task<> Run();
    void GrantFirstLaunchEnergy();

    const std::shared_ptr<net::IUserDataService> _userDataService;
    const std::shared_ptr<services::IAnalyticsService> _analyticsService;
    const std::shared_ptr<progress::ILocalPlayerProgressDataService> _progressService;
    const std::shared_ptr<progress::IPacksModel> _packsModel;
    const std::shared_ptr<const progress::GameResourcesConfig> _resourcesConfig;
    const std::shared_ptr<progress::IEconomicService> _economicService;
};

}  // namespace brim::startup
