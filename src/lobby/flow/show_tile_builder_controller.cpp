/*
 * Opens the tile screen for the tile that the lobby chose, and completes with that screen's
 * result. During the tutorial it may first load the tutorial map and mark its first tile as
 * bought; otherwise it lets go of the map's tiles. The lobby's result is then turned into the
 * screen's argument, and the style feature is asked whether the tile is one of its own. A screen
 * that did not complete cancels this controller, while a stop leaves the outcome alone.
 */
#include "lobby/flow/show_tile_builder_controller.h"

#include "core/game_data.h"
#include "frame/local_storage.h"
#include "lobby/flow/styled_tiles.h"
#include "lobby/map/map_loader_controller.h"
#include "lobby/map/tile_manager_contract.h"
#include "lobby/tutorial/tutorial_model_contract.h"
#include "lobby/tutorial/tutorial_tile_builder_controller.h"
#include "progress/economy/economy.h"
#include "progress/models/game_model.h"
#include "services/analytics/tile_analytics_data.h"
#include "tiles/builder/tile_builder_controller.h"

namespace brim::lobby {
namespace {

constexpr auto kTutorialMapId = "0_Tutorial";
constexpr auto kTutorialStartDateKey = "TutorialStartDate";

}  // namespace

ShowTileBuilderController::ShowTileBuilderController(std::shared_ptr<progress::IGameModel> gameModel,
                                                     std::shared_ptr<frame::ILocalStorage> localStorage,
                                                     std::shared_ptr<ITutorialModel> tutorialModel,
                                                     std::shared_ptr<ITileManager> tileManager,
                                                     std::shared_ptr<progress::IEconomicModel> economicModel,
                                                     std::shared_ptr<IStyledTiles> styleMyTileService)
    : _gameModel(std::move(gameModel)),
      _localStorage(std::move(localStorage)),
      _tutorialModel(std::move(tutorialModel)),
      _tileManager(std::move(tileManager)),
      _economicModel(std::move(economicModel)),
      _styleMyTileService(std::move(styleMyTileService)) {}

Task<> ShowTileBuilderController::Run() {
    if (_gameModel->IsTutorialActive()) {
        co_await PrepareMap();
        if (StopToken().stop_requested()) {
            co_return;
        }
    } else {
        // The tile screen covers the map, which the way back loads anew.
        _tileManager->LetGoOfTiles();
    }
    // GetTileBuilderData is called only here, after PrepareMap has finished, because it may read
    // the current map.
    const auto screen = co_await (_gameModel->IsTutorialActive()
                                      ? CreateAndAddController<TutorialTileBuilderController>(GetTileBuilderData())
                                      : CreateAndAddController<tiles::TileBuilderController>(GetTileBuilderData()));
    if (!StopToken().stop_requested()) {
        screen.IsCompleted() ? Complete(screen.Result()) : Cancel();
    }
}

// A new player starts inside the first tile, without passing the map or paying for it.
Task<> ShowTileBuilderController::PrepareMap() {
    // The comparison is strict: a player whose last completed step is exactly this one still gets
    // the map prepared, and only a later step skips it.
    if (_tutorialModel->LastCompletedStepIndex() > TutorialStepId::BUILDER_RECURSIVE_PAINT_LAST_TILELAYER) {
        co_return;
    }
    const auto loaded = co_await CreateAndAddController<MapLoaderController>(MapDto{kTutorialMapId});
    // Checked before the cancellation below, so that a load cut short by a stop is not reported as
    // a failed one.
    if (StopToken().stop_requested()) {
        co_return;
    }
    if (loaded.IsCancelled()) {
        throw IOException("The first map cannot be loaded");
    }
    // The map is loaded but kept hidden, since the tile screen opens next.
    _tileManager->Show(false);
    _localStorage->SetData(kTutorialStartDateKey, DateTime::Now());

    // The price is fixed once: on a later launch this tile would count itself, and cost as much as the second.
    const auto state = _gameModel->GetTileState(kTutorialMapId, 0, 0);
    if (!state->IsBoughtByEnergy) {
        // The index is asked for before the tile is marked as bought, so the tile is not yet among
        // those counted. Setting the flag first would change the value.
        state->SumDecorationsCost = _economicModel->DecorationValueAt(_gameModel->GetBoughtTileIndexInCurrentMap());
        state->IsBoughtByEnergy = true;
    }
    _gameModel->SaveTile(state);
}

tiles::TileBuilderData ShowTileBuilderController::GetTileBuilderData() const {
    const progress::Coords2D coords{_lobbyResult.Coords.x, _lobbyResult.Coords.y};
    const auto rewards = std::make_shared<services::AnalyticRewards>();
    // TakeTile is reached only while the feature is active, and then a current map is needed for
    // its id. It receives `rewards` by reference, and the same object goes to the tile screen, so
    // the call has to come before the data is built.
    const bool isStyleTile = _styleMyTileService->IsActive() &&
                             _styleMyTileService->TakeTile(coords, _gameModel->CurrentMapDescription()->id, *rewards);
    return {isStyleTile ? core::TileType::StyleMyTyle : core::TileType::Standart, rewards, _lobbyResult.Coords,
            _lobbyResult.SpendEnergy, _lobbyResult.TriggeredBy};
}

}  // namespace brim::lobby
