#include "lobby/map/map_loader_controller.h"

#include "core/failure_notice.h"
#include "core/game_data.h"
#include "core/map_data.h"
#include "engine/async/background.h"
#include "engine/core/errors.h"
#include "hud/views/loading_screen_contract.h"
#include "lobby/map/tile_manager.h"
#include "progress/models/game_model.h"
#include "tiles/render/tile_image_provider.h"

namespace brim::lobby {

Task<> MapLoaderController::Run() {
    if (_request.NotLoadWorld || _request.Id.empty()) {
        Complete(MapLoaderResult(false));
        co_return;
    }
    if (!_loadingScreenView->IsShown()) {
        _loadingScreenView->SetActive(true);
    }
    try {
        co_await LoadWorld(_request.Id);
    } catch (...) {
        core::ReportFailure(Logger, "This map cannot be loaded", std::current_exception());
        Cancel();
    }
    _loadingScreenView->SetActiveAnimated(false);
    if (!StopToken().stop_requested()) {
        Complete(MapLoaderResult(true));
    }
}

Task<> MapLoaderController::LoadWorld(std::string mapId) {
    _images->EndMapRender();
    // The last map's pictures go while this one's level is read, not after its own pictures are made.
    _tileManager->UnloadMap();
    const auto& maps = _gameData->maps;
    const auto listed = std::ranges::find(maps, mapId, &core::MapDescription::id);
    const auto description = std::make_shared<core::MapDescription>(listed == maps.end() ? maps.at(0) : *listed);
    const auto* world = _worldsData->Find(description->id);
    if (!world) {
        throw IOException("There is no level file for " + description->id);
    }

    const auto map = co_await RunInBackground([access = *world] { return core::MapData::Load(access); });
    // Whoever stopped this load may have begun another, which must not be overwritten.
    if (StopToken().stop_requested()) {
        co_return;
    }
    _gameModel->SetCurrentMapDescription(description);
    _gameModel->SetCurrentMapData(map);
    _gameModel->SetLastMapLoaded(description->id);
    _gameModel->InitLastUnlockedMap();
    // The shadow is rasterised beside the decoding of the block pictures.
    _tileManager->PrepareShadow(*map);
    _images->StartMapRender(*map);
    _tileManager->LoadMap(*map);
}

}  // namespace brim::lobby
