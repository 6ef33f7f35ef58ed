#pragma once

#include "frame/controllers/controller.h"
#include "lobby/flow/lobby_data.h"

namespace brim::progress {
class IGameModel;
}

namespace brim::core {
struct GameData;
struct WorldsData;
}  // namespace brim::core
namespace brim::tiles {
class TileImageProvider;
}

namespace brim::hud {
class ILoadingScreenView;
}

namespace brim::lobby {

class TileManager;

struct MapLoaderResult : frame::IControllerResult {
    explicit MapLoaderResult(bool success) : Success(success) {}

    bool Success;  // False when there was nothing to load.
};

// Reads a map behind the loading overlay, makes it the current one and lays it out.
// A level file that cannot be read is reported to the player, changes nothing, and cancels the result.
class MapLoaderController final : public frame::ControllerWithResultBase<MapLoaderResult>,
                                  public frame::IControllerArgsProvider<MapDto> {
public:
    MapLoaderController(std::shared_ptr<progress::IGameModel> gameModel,
                        std::shared_ptr<hud::ILoadingScreenView> loadingScreenView,
                        std::shared_ptr<const core::GameData> gameData,
                        std::shared_ptr<const core::WorldsData> worldsData,
                        std::shared_ptr<tiles::TileImageProvider> images, std::shared_ptr<TileManager> tileManager)
        : _gameModel(std::move(gameModel)),
          _loadingScreenView(std::move(loadingScreenView)),
          _gameData(std::move(gameData)),
          _worldsData(std::move(worldsData)),
          _images(std::move(images)),
          _tileManager(std::move(tileManager)) {}

    void SetArg(MapDto request) override { _request = std::move(request); }

protected:
    void OnStart() override { FailOnError(Run()); }

private:
    Task<> Run();
    Task<> LoadWorld(std::string mapId);

    const std::shared_ptr<progress::IGameModel> _gameModel;
    const std::shared_ptr<hud::ILoadingScreenView> _loadingScreenView;
    const std::shared_ptr<const core::GameData> _gameData;
    const std::shared_ptr<const core::WorldsData> _worldsData;
    const std::shared_ptr<tiles::TileImageProvider> _images;
    const std::shared_ptr<TileManager> _tileManager;
    MapDto _request;
};

}  // namespace brim::lobby
