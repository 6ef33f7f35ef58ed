/*
 * Shows the popup that offers a tile for energy. OnStart looks the tile up, fills in its cost and
 * picture, turns on the fade, starts the base controller and then announces the popup. OnStop
 * undoes this only when _isShown says that the popup got that far.
 */
#include "lobby/map/spent_energy_popup_controller.h"

#include <fmt/format.h>

#include "core/map_data.h"
#include "hud/hud_events.h"
#include "hud/popups/popup_manager_contract.h"
#include "progress/models/game_model.h"
#include "tiles/render/tile_image_provider_contract.h"

namespace brim::lobby {

// The base takes a copy of analytics because the member moves from it afterwards; bases are
// initialised before members.
SpentEnergyForColorTilePopupController::SpentEnergyForColorTilePopupController(
    std::shared_ptr<hud::IAudioManager> audio, std::shared_ptr<services::IPopupAnalytics> analytics,
    std::shared_ptr<hud::ISpentEnergyForColorTilePopup> popup, std::shared_ptr<hud::IPopupManager> popupManager,
    std::shared_ptr<tiles::ITileImageProvider> tileImages, std::shared_ptr<progress::IGameModel> gameModel)
    : PopupController(std::move(audio), analytics, std::move(popup)),
      _analyticsService(std::move(analytics)),
      _popupManager(std::move(popupManager)),
      _tileImages(std::move(tileImages)),
      _gameModel(std::move(gameModel)) {}

std::string SpentEnergyForColorTilePopupController::TriggeredBy() const {
    return fmt::format("Bought Tile ({0}, {1}) ForEnergy", _tileCoord.x, _tileCoord.y);
}

void SpentEnergyForColorTilePopupController::OnStart() {
    const auto map = _gameModel->CurrentMapData();
    const auto tile = _gameModel->GetTileMapData(map->Name, _tileCoord.x, _tileCoord.y);
    if (!tile) {
        // Nothing has been shown yet and _isShown is still false, so OnStop leaves the fade and
        // the popup alone.
        Cancel();
        return;
    }
    _isShown = true;
    Popup->SetEnergyCount(tile->EnergyCost);
    Popup->SetPreviewTileImage(_tileImages->GetTileImage(map->Name, _tileCoord));
    Popup->SetActiveCloseButton(!_gameModel->IsTutorialActive());
    _popupManager->SetFadeActive(true);
    PopupController::OnStart();
    // Sent last, once the popup is filled and started. The callback holds its own shared pointer,
    // so the popup lives for as long as a listener keeps it.
    DispatchBubblingEvent(hud::SpentEnergyPopupOpenedEvent(Popup->GetSubmitButtonForTutorial(),
                                                           [popup = Popup] { popup->SimulateSubmitClick(); }));
}

void SpentEnergyForColorTilePopupController::OnStop() {
    if (!_isShown) {
        return;
    }
    _popupManager->SetFadeActive(false);
    PopupController::OnStop();
    // The popup is handed in from outside, so a close button hidden for the tutorial must not stay
    // hidden for its next use.
    Popup->SetActiveCloseButton(true);
}

// Analytics count this popup as closed even after a submit.
void SpentEnergyForColorTilePopupController::SendClosedPopupEvent() {
    _analyticsService->SendPopupClosedEvent(TriggeredBy(), false, {});
}

}  // namespace brim::lobby
