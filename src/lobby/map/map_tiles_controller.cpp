/*
 * Opens tiles on the loaded map and takes the energy for those not bought yet. A MapOpenTileEvent
 * leads to TryGoToTile, which may ask the player first, then to OpenTile, which checks the energy,
 * and to Buy, which spends it. An opened tile is announced upwards with SelectTileEvent. Taps are
 * also passed down, so that the hint started here can go away.
 */
#include "lobby/map/map_tiles_controller.h"

#include "core/map_data.h"
#include "hud/popups/out_of_popup_controllers.h"
#include "lobby/flow/lobby_events.h"
#include "lobby/map/map_hint_controllers.h"
#include "lobby/map/spent_energy_popup_controller.h"
#include "lobby/map/tile_manager_contract.h"
#include "lobby/tutorial/screen_blocker_contract.h"
#include "lobby/tutorial/tutorial_tip_hand.h"
#include "progress/economy/economy.h"
#include "progress/economy/game_resources_config.h"
#include "progress/manager/game_manager.h"
#include "progress/models/game_model.h"
#include "progress/models/resource_models.h"
#include "services/analytics/analytics_service_contract.h"

namespace brim::lobby {
namespace {

constexpr Vec2 kHintedTile{3, 2};

}  // namespace

// The data is only reported, not kept, so each call sends one more entry event.
void MapTilesController::SetArg(MapDto data) {
    _services.Analytics->SendEnteredMapEvent(data.TriggeredBy, data.Id);
}

void MapTilesController::OnStart() {
    // The hint is created on every map, and decides for itself whether to show.
    CreateAndStart<MapTilesIndicatorController>(_services.TileManager->GetTileViewPositionByPlacement(kHintedTile));
}

void MapTilesController::AddEventHandlers() {
    // Carries no tile, as it only tells the children that a tap happened. The opening is asked for
    // separately, by MapOpenTileEvent.
    _services.TileManager->TileClicked.Add(this, [this](TileView&) { DispatchDivingEvent(TileClickedEvent()); });
}

void MapTilesController::RemoveEventHandlers() {
    _services.TileManager->TileClicked.RemoveAll(this);
}

bool MapTilesController::HandleEvent(const frame::ControllerEvent& event) {
    const auto* open = event.As<MapOpenTileEvent>();
    if (open) {
        TryGoToTile(open->Coords, open->ShouldOpenPopup);
    }
    // The event counts as handled at once, while the player may still be deciding in the popup.
    return open != nullptr;
}

Task<bool> MapTilesController::TryGoToTile(Vec2i coords, bool shouldOpenPopup) {
    const bool isOpened = _services.GameModel->IsTileBoughByEnergy({coords.x, coords.y});
    if (!isOpened && shouldOpenPopup) {
        const auto answer = co_await CreateAndAddController<SpentEnergyForColorTilePopupController>(coords);
        // The order matters: the result is read only from an answer that was completed.
        if (StopToken().stop_requested() || !answer.IsCompleted() || !answer.Result().Submitted) {
            co_return false;
        }
    }
    OpenTile(coords, !isOpened);
    co_return true;
}

void MapTilesController::OpenTile(Vec2i coords, bool spendEnergy) {
    if (spendEnergy) {
        const int cost = _services.GameModel->GetCurrentMapTileData({coords.x, coords.y})->EnergyCost;
        // With 10 packs and a cost of 12 the popup comes up and nothing is spent or selected. With
        // exactly 12 the tile is bought and 0 are left.
        if (_services.PacksModel->PacksCollected() < cost) {
            CreateAndAddController<hud::OutOfEnergyPopupController>(std::string("OutOfEnergy"));
            return;
        }
        // Nothing of the tutorial's may be left lying over the tile screen.
        _services.ScreenBlocker->TutorialHand().SetTipActive(false);
        _services.ScreenBlocker->SetBlockerOff();
        Buy(coords, cost);
    }
    DispatchBubblingEvent(SelectTileEvent(coords, spendEnergy, MapTilesType()));
}

void MapTilesController::Buy(Vec2i coords, int cost) {
    auto& gameModel = *_services.GameModel;
    const int packsLeft = _services.PacksModel->PacksCollected() - cost;
    // The refill stands still at the cap, and starts when the energy drops below it.
    if (IsEnergyEqualOrMoreThenCap() && packsLeft < gameModel.MaxEnergyAmount()) {
        // Say the cap is 30 and the cost 5: from 30 packs the count falls to 25 and the refill
        // time is set, from 40 it falls to 35 and is not. From 20 the refill is under way already
        // and keeps its time.
        _services.OnlineEconomy->SetEnergyUpdateDate(DateTime::Now() +
                                                     TimeSpan::FromHours(_services.ResourcesConfig->EnergyTimerPeriod));
    }

    const auto tile = gameModel.GetCurrentMapTileState({coords.x, coords.y});
    // The index is read while this tile is not yet marked as bought.
    tile->SumDecorationsCost = _services.EconomicModel->DecorationValueAt(gameModel.GetBoughtTileIndexInCurrentMap());
    tile->IsBoughtByEnergy = true;
    gameModel.SaveTile(tile);
    // Takes the amount left, not the cost. It comes last because the cap check above reads the
    // amount from before the purchase.
    progress::GameManager::Instance()->UpdateBlockEnergyAmount(packsLeft, progress::BlockEnergyType::Package,
                                                               "TileAccess", true, true);
}

bool MapTilesController::IsEnergyEqualOrMoreThenCap() const {
    return _services.PacksModel->PacksCollected() >= _services.GameModel->MaxEnergyAmount();
}

}  // namespace brim::lobby
