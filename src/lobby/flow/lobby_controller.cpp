/*
 * Runs the lobby from its start until a tile is chosen. OnStart unlocks the maps earned, starts
 * the panels, asks for the first screen and then starts the lobby features. From then on
 * HandleEvent turns events into screen changes, and each of them goes through AddScreenController,
 * which swaps the one current screen. The maps overview first waits for a popup controller, so it
 * appears later than it is asked for.
 */
#include "lobby/flow/lobby_controller.h"

#include "core/game_data.h"
#include "core/panner_contract.h"
#include "core/show_map_event.h"
#include "hud/audio/audio_initialize_controller.h"
#include "hud/gifts/update_app_reward_popup_controller.h"
#include "hud/panels/bottom_panel_controller.h"
#include "hud/panels/top_panel_controller.h"
#include "hud/popups/popup_turns.h"
#include "hud/popups/rate_us_popup_controller.h"
#include "hud/views/loading_screen_contract.h"
#include "lobby/flow/lobby_events.h"
#include "lobby/flow/main_scene_feature_slots.h"
#include "lobby/gallery/gallery_controllers.h"
#include "lobby/map/map_navigator_controller.h"
#include "lobby/overview/maps_overview_screen_controller.h"
#include "progress/manager/game_manager.h"
#include "progress/models/game_model.h"
#include "progress/models/resource_models.h"
#include "services/analytics/analytics_service_contract.h"

namespace brim::lobby {

void LobbyController::OnStart() {
    // Comes first, so that the screens and features started below find the earned maps already
    // unlocked.
    InitLastUnlockedMap();
    CreateControllers();
    if (Data.LobbyState == LobbyState::StartApp || Data.LobbyState == LobbyState::FromScene) {
        // Not awaited, so the rest of OnStart may run before the overview is there.
        ShowMapsOverview(Data);
    } else {
        ShowMapNavigator(_gameModel->LastMapPlayedId(), true, MapTrigger::BackFromColoringTile);
    }
    FirstLobbyInit();
    // Looked at only here: if the tutorial ends while this lobby runs, these features wait for the
    // next lobby.
    if (!_gameModel->IsTutorialActive()) {
        for (const auto& start : _slots->Lobby.InOrder()) {
            start(*this);
        }
    }
    Logger.Trace("[Quillet] Lobby Started.");
}

bool LobbyController::HandleEvent(const frame::ControllerEvent& event) {
    if (const auto* tile = event.As<SelectTileEvent>()) {
        Complete(std::make_shared<OpenTileLobbyResult>(tile->Coords, tile->SpendEnergy, tile->TriggeredBy));
    } else if (const auto* map = event.As<core::ShowMapEvent>()) {
        ShowMapNavigator(map->MapId, true, map->TriggeredBy);
    } else if (const auto* gallery = event.As<ShowGalleryEvent>()) {
        // Leaving the gallery is the one way to a map that does not ask for the world to be
        // reloaded.
        gallery->Visible ? ShowGallery() : ShowMapNavigator({}, false, MapTrigger::BackFromGallery);
    } else if (event.Is<ShowMapsOverviewEvent>()) {
        // The lobby's data is passed only for the first screen; an overview opened by an event
        // gets none.
        ShowMapsOverview(std::nullopt);
    } else {
        return false;
    }
    return true;
}

void LobbyController::FirstLobbyInit() {
    if (Data.LobbyState == LobbyState::FromTile) {
        TryToOpenRateUsPopup();
    }
    _panner->EnterLobby();
}

void LobbyController::InitLastUnlockedMap() {
    // With no maps, the model's own InitLastUnlockedMap is skipped too. Otherwise it runs after
    // the loop, when each new unlock has been saved.
    if (_gameData->maps.empty()) {
        return;
    }
    for (const auto& map : _gameData->maps) {
        RefreshMap(map);
    }
    _gameModel->InitLastUnlockedMap();
}

void LobbyController::RefreshMap(const core::MapDescription& mapDescription) {
    auto world = _gameModel->GetWorldState(mapDescription);
    // The first test makes the save and the analytics event happen once per map. Reaching the
    // number is enough: 50 stars open a map that requires 50. A map once unlocked is not locked
    // again here.
    if (!world.IsMapUnlocked && _starsModel->StarsCollected() >= world.RequiredStars) {
        world.IsMapUnlocked = true;
        _gameModel->SaveWorldState(world);
        _analyticsService->SendMapUnlockEvent(world.MapId);
    }
}

void LobbyController::CreateControllers() {
    CreateAndStart<hud::AudioInitializeController>();
    CreateAndStart<hud::TopPanelController>();
    // Evaluated when the panel calls it, so it tells of the screen shown at that moment, and gives
    // false while there is none. It captures this and must not be called after the lobby is gone.
    const auto isOnOverview = [this] {
        return std::dynamic_pointer_cast<MapsOverviewScreenController>(_currentScreenController) != nullptr;
    };
    CreateAndStart<hud::BottomPanelController>(hud::BottomPanelData{.IsMapsOverviewScreenEnabled = isOnOverview});
}

template <class TScreen, class... TArg>
void LobbyController::AddScreenController(TArg... arg) {
    if (_currentScreenController) {
        // The field is emptied before the removal begins, so code that runs during it does not
        // find the outgoing screen as the current one.
        RemoveController(std::exchange(_currentScreenController, nullptr));
    }
    // Remembered before it starts: its start may already ask for the next screen.
    const auto screen = frame::ControllerFactory::Create<TScreen>(std::move(arg)...);
    _currentScreenController = screen;
    AddController(screen);
}

void LobbyController::ShowMapNavigator(std::string loadingMapId, bool reloadWorld, std::string triggeredBy) {
    AddScreenController<MapNavigatorController>(
        MapNavigatorData{reloadWorld, std::move(loadingMapId), std::move(triggeredBy)});
}

void LobbyController::ShowGallery() {
    AddScreenController<GalleryNavigatorController>();
}

Task<> LobbyController::ShowMapsOverview(std::optional<LobbyData> data) {
    co_await CreateAndAddController<hud::UpdateAppRewardPopupController>();
    // The lobby may have been stopped during the wait, and then no screen may be added to it.
    if (StopToken().stop_requested()) {
        co_return;
    }
    AddScreenController<MapsOverviewScreenController>(data);
}

Task<> LobbyController::TryToOpenRateUsPopup() {
    const auto gameManager = progress::GameManager::Instance();
    if (!gameManager->NeedToShowRateUsPopup()) {
        co_return;
    }
    // Saved before the waits, so the status is kept even if the lobby stops before the popup
    // opens.
    gameManager->SaveRateUsStatus();
    // Held until the coroutine ends, so the turn covers the whole life of the popup and is given
    // up on every way out.
    const hud::PopupTurns::Turn turn(StopToken());
    co_await turn.Ready();
    co_await hud::Uncovered(*_loadingScreen, StopToken());
    // One check after both waits is enough, because nothing is shown between them.
    if (!StopToken().stop_requested()) {
        co_await CreateAndAddController<hud::RateUsPopupController>();
    }
}

}  // namespace brim::lobby
