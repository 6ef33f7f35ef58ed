/*
 * Declares the loader that takes a map request as its argument and completes with a success flag.
 * OnStart hands over to Run, which does the waiting and error handling around LoadHomesteadWorld.
 */
#pragma once

#include "homestead/model/homestead_static_data.h"
#include "lobby/map/map_loader_controller.h"

namespace brim::homestead {

// Reads the mode's map behind the loading overlay, and makes it the current one. A load that fails changes nothing.
class HomesteadMapLoaderController final : public frame::ControllerWithResultBase<lobby::MapLoaderResult>,
                                           public frame::IControllerArgsProvider<lobby::MapDto> {
public:
    HomesteadMapLoaderController(std::shared_ptr<progress::IGameModel> gameModel,
                                 std::shared_ptr<hud::ILoadingScreenView> loadingScreen,
                                 std::shared_ptr<const core::GameData> gameData,
                                 std::shared_ptr<const HomesteadStaticData> staticData)
        : _gameModel(std::move(gameModel)),
          _loadingScreen(std::move(loadingScreen)),
          _gameData(std::move(gameData)),
          _staticData(std::move(staticData)) {}

    // Must be called before the controller starts, because Run reads the request in its first
    // step.
    void SetArg(lobby::MapDto request) override { _request = std::move(request); }

private:
    void OnStart() override { FailOnError(Run()); }
    Task<> Run();
    // Throws when the id is not listed or the load fails, and Run turns that into a false result.
    // The name is taken by value so that it outlives the suspension.
    Task<> LoadHomesteadWorld(std::string mapName);

    const std::shared_ptr<progress::IGameModel> _gameModel;
    const std::shared_ptr<hud::ILoadingScreenView> _loadingScreen;
    const std::shared_ptr<const core::GameData> _gameData;
    const std::shared_ptr<const HomesteadStaticData> _staticData;
    lobby::MapDto _request;
};

}  // namespace brim::homestead
