/*
 * Loads the requested map on a background task while the loading screen is up, then publishes it
 * through the game model. Run answers with a flag: false if there was nothing to load or the load
 * threw, true if it went through.
 */
#include "homestead/scene/homestead_map_loader_controller.h"

#include "core/game_data.h"
#include "core/map_data.h"
#include "engine/async/background.h"
#include "hud/views/loading_screen_contract.h"
#include "progress/models/game_model.h"

namespace brim::homestead {

Task<> HomesteadMapLoaderController::Run() {
    if (_request.NotLoadWorld || _request.Id.empty()) {
        Complete(lobby::MapLoaderResult(false));
        co_return;
    }
    if (!_loadingScreen->IsShown()) {
        _loadingScreen->SetActive(true);
    }
    bool success = true;
    try {
        co_await LoadHomesteadWorld(_request.Id);
    } catch (...) {
        Logger.Error(Describe(std::current_exception()));
        success = false;
    }
    // Reached after a failure too, since the catch above swallows the exception; otherwise the
    // overlay would stay up.
    _loadingScreen->SetActiveAnimated(false);
    if (!StopToken().stop_requested()) {
        Complete(lobby::MapLoaderResult(success));
    }
}

Task<> HomesteadMapLoaderController::LoadHomesteadWorld(std::string mapName) {
    // Tile states are saved under the map's id, so no other entry may stand in for a missing one.
    const auto listed = std::ranges::find(_gameData->maps, mapName, &core::MapDescription::id);
    if (listed == _gameData->maps.end()) {
        throw ArgumentException(mapName + " is not in the map list");
    }
    // The model gets its own copy of the entry, not a pointer into the shared list.
    const auto description = std::make_shared<core::MapDescription>(*listed);
    const auto map =
        co_await RunInBackground([world = core::WorldAccess{.Id = mapName, .JsonAsset = _staticData->JsonAsset}] {
            return core::MapData::Load(world);
        });
    // The stop may come during the background load, and then the model keeps its former map.
    if (!StopToken().stop_requested()) {
        _gameModel->SetCurrentMapDescription(description);
        _gameModel->SetCurrentMapData(map);
    }
}

}  // namespace brim::homestead
