/*
 * Runs one visit to the map, from the request to the last feature started. The map is loaded
 * first, then the controllers and widgets that live on it start, then whatever is due on entry is
 * shown in turn, and the features come last. The player may leave during any wait, so the stop
 * token is tested after a wait before anything more is started. Tile taps come in from the tile
 * manager and go down to the child controllers as events.
 */
#include "lobby/map/map_navigator_controller.h"

#include <fmt/format.h>

#include "core/game_data.h"
#include "engine/text/number_format.h"
#include "frame/local_storage.h"
#include "hud/ads/ad_controllers.h"
#include "hud/popups/popup_turns.h"
#include "hud/views/loading_screen_contract.h"
#include "lobby/flow/lobby_events.h"
#include "lobby/gallery/gallery_controllers.h"
#include "lobby/map/energy_video_controllers.h"
#include "lobby/map/map_feature_slots.h"
#include "lobby/map/map_hint_controllers.h"
#include "lobby/map/map_loader_controller.h"
#include "lobby/map/map_tiles_controller.h"
#include "lobby/map/map_visit_controllers.h"
#include "lobby/map/tile_manager_contract.h"
#include "lobby/map/tile_view.h"
#include "net/segments/segment_features_service.h"
#include "progress/models/game_model.h"
#include "tiles/offers/free_decorations_controller.h"
#include "tiles/views/tile_views_contract.h"

namespace brim::lobby {
namespace {

constexpr auto kForcedAdSwitch = "bf-common.forced-ad";
constexpr auto kTutorialMapId = "0_Tutorial";
// A first entrance here brings no advertisement and is not written to the visited list either.
constexpr auto kAdFreeMapId = "1_OutDoor";

}  // namespace

Task<> MapNavigatorController::Run() {
    _tileManager->Show(true);
    const auto request = GetMapData();
    const auto loaded = co_await CreateAndAddController<MapLoaderController>(request);
    if (StopToken().stop_requested()) {
        co_return;
    }
    // Only a cancelled load leads away to the overview. A request that asks for no loading
    // completes with a result whose Success is false, and the visit goes on with the map already
    // there.
    if (loaded.IsCancelled()) {
        DispatchBubblingEvent(ShowMapsOverviewEvent());
        co_return;
    }
    CreateAndStart<CustomMapMusicController>();
    CreateAndStart<MapTilesController>(request);
    CreateAndStart<GalleryButtonController>();
    SetUpBackground();
    AddWidgets();

    co_await ShowWhatIsDueOnEntry();
    if (StopToken().stop_requested()) {
        co_return;
    }
    // Held back until the entry is over, so that what the features show cannot come in between the
    // steps of the entry.
    AddFeatures();
    Logger.TraceFormat("[Quillet] Map with id:{0} loaded.", request.Id);
}

// What the map shows as it opens goes one after another, in one turn among the lobby's popups; its popups wait until
// the map is in sight.
Task<> MapNavigatorController::ShowWhatIsDueOnEntry() {
    // A local that lives until this coroutine returns, by whichever exit, so the advertisement and
    // all the controllers below share the one turn.
    const hud::PopupTurns::Turn turn(StopToken());
    co_await turn.Ready();
    if (StopToken().stop_requested()) {
        co_return;
    }
    // The advertisement plays at once, under an overlay of its own, so that the map does not show between the two.
    co_await ShowAd();
    co_await hud::Uncovered(*_loadingScreen, StopToken());
    if (StopToken().stop_requested()) {
        co_return;
    }
    // The videos that are owed, as when the game ended while one played.
    co_await CreateAndAddController<UnrewardedEnergyWatchController>();
    // Each controller is awaited to its end before the next is created. Without this test, a map
    // left during one of them would still start the next.
    if (StopToken().stop_requested()) {
        co_return;
    }
    co_await CreateAndAddController<UnrewardedCoinsWatchController>();
    if (StopToken().stop_requested()) {
        co_return;
    }
    co_await CreateAndAddController<tiles::UnrewardedFreeDecorationsWatchController>();
    if (StopToken().stop_requested()) {
        co_return;
    }
    co_await CreateAndAddController<VisitOnMapController>();
    if (StopToken().stop_requested()) {
        co_return;
    }
    co_await CreateAndAddController<CompletedMapController>();
}

void MapNavigatorController::OnStop() {
    _tileManager->Show(false);
}

void MapNavigatorController::AddEventHandlers() {
    _tileManager->TileClicked.Add(this, &MapNavigatorController::OnTileClicked);
}

void MapNavigatorController::RemoveEventHandlers() {
    _tileManager->TileClicked.RemoveAll(this);
}

// The map asked for; failing that the one played last, the one on screen, or the first.
MapDto MapNavigatorController::GetMapData() const {
    auto id = _data.LoadingMapId.empty() ? _gameModel->LastMapPlayedId() : _data.LoadingMapId;
    // With an empty list of maps the id stays empty, and the loader then completes without
    // loading.
    if (id.empty() && !_gameData->maps.empty()) {
        const auto current = _gameModel->CurrentMapDescription();
        id = current ? current->id : _gameData->maps.front().id;
    }
    // The flag is turned round on the way: the navigator is told whether to reload, the loader
    // whether not to load.
    return {std::move(id), !_data.ReloadWorld, _data.TriggeredBy};
}

void MapNavigatorController::SetUpBackground() {
    const auto feature = _looks->GetActiveFeatureWithSpecialBackgroundId();
    feature.empty() ? _backgroundView->SetDefaultBackground() : _backgroundView->SetBackground(feature);
}

// Each widget decides for itself whether it shows.
void MapNavigatorController::AddWidgets() {
    if (_gameModel->IsTutorialActive()) {
        return;
    }
    CreateAndStart<MapUnlockedWidgetController>();
    CreateAndStart<RvChestController>();
    // Each slot is handed this controller, to start its own part on it.
    for (const auto& start : _slots->Widgets.InOrder()) {
        start(*this);
    }
}

void MapNavigatorController::AddFeatures() {
    if (_gameModel->IsTutorialActive()) {
        return;
    }
    for (const auto& start : _slots->Features.InOrder()) {
        start(*this);
    }
}

Task<> MapNavigatorController::ShowAd() {
    // Asked once in a visit, since the question itself changes state: it can record the map as
    // visited and calls on the model's completed-tile check.
    if (IsAdDue()) {
        Logger.Debug("ShowAd method: Ad should play");
        co_await CreateAndAddController<hud::AdInterstitialShowController>();
    }
}

// One for the first entrance of a map, and one after every second completed tile.
bool MapNavigatorController::IsAdDue() {
    const auto& mapId = _data.LoadingMapId;
    const bool segmentState = _segmentFeatures->IsFeatureActive(kForcedAdSwitch);
    Logger.Debug(fmt::format("ShowAd method: segmentState: {0}, LoadingMapId: {1}", ToText(segmentState), mapId));
    // These cases leave before the visited list is touched, so a map entered while the switch is
    // off still counts as new once it is on.
    if (!segmentState || mapId == kTutorialMapId || _data.TriggeredBy == MapTrigger::BackFromGallery) {
        return false;
    }
    Logger.Debug("ShowAd method: TriggeredBy: " + _data.TriggeredBy);
    // Back from colouring, the model alone decides, and the visited list is neither read nor
    // changed.
    if (_data.TriggeredBy == MapTrigger::BackFromColoringTile) {
        return _gameModel->NeedToShowCompletedTileAD();
    }

    auto visitedMaps = _localStorage->GetData<std::vector<std::string>>(VisitedMapsKeyName);
    // With a list of "A", entering "B" counts 0, so "B" is added and an advertisement is due. The
    // next entrance counts 1 and brings none.
    const bool firstEntrance = std::ranges::count(visitedMaps, mapId) == 0;
    Logger.Debug(fmt::format("ShowAd method: firstEntrance: {0}", ToText(firstEntrance)));
    if (!firstEntrance || mapId == kAdFreeMapId) {
        return false;
    }
    visitedMaps.push_back(mapId);
    // Saved before the advertisement plays, so the entrance is used up even if the showing is cut
    // short.
    _localStorage->SetData(VisitedMapsKeyName, visitedMaps);
    _gameModel->NeedToShowCompletedTileAD();  // This one stands for the completed tiles too.
    return true;
}

void MapNavigatorController::OnTileClicked(TileView& tile) {
    const Vec2i placement = tile.Placement();
    Logger.TraceFormat("[Quillet] Tile with coords {0} was clicked.",
                       fmt::format("({0}, {1})", placement.x, placement.y));
    // MapTilesController, started by Run, takes this event and opens the tile. The true asks it to
    // have the player confirm the spending first, if the tile is not bought yet.
    DispatchDivingEvent(MapOpenTileEvent(placement, true));
}

}  // namespace brim::lobby
