/*
 * Runs the main scene once it is loaded: starts the features' controllers, then alternates between
 * a lobby and the tile chosen in it. The loop itself stops only on a cancellation, a stop or an
 * error; the scene's result is set in HandleEvent, where a request for another scene completes the
 * controller. What one round leaves for the next travels in `state`, and in the game model when a
 * tile redirects to another map.
 */
#include "lobby/flow/main_game_scene_controller.h"

#include "devtools/panel/debug_panel_controller.h"
#include "engine/runtime.h"
#include "frame/controllers/scene_context.h"
#include "hud/audio/audio_manager.h"
#include "hud/hud_events.h"
#include "lobby/flow/main_scene_feature_slots.h"
#include "lobby/flow/open_homestead_event.h"
#include "lobby/flow/open_voting_others_event.h"
#include "lobby/flow/show_lobby_controller.h"
#include "lobby/flow/show_tile_builder_controller.h"
#include "lobby/map/tile_manager.h"
#include "progress/manager/game_manager.h"
#include "progress/models/game_model.h"

namespace brim::lobby {

void MainGameSceneController::OnStart() {
    SceneController::OnStart();
    // The base call does not wait for the scene, so the music can begin while the load is still
    // under way.
    _audioManager->PlayMusic(hud::AudioMap::Background);
}

void MainGameSceneController::OnStop() {
    _audioManager->StopMusic();
    SceneController::OnStop();
}

bool MainGameSceneController::HandleEvent(const frame::ControllerEvent& event) {
    if (event.Is<OpenHomesteadEvent>()) {
        _audioManager->PlaySound("Homestead_Entry");
        Complete(std::make_shared<OpenHomesteadMainGameResult>());
    } else if (const auto* voting = event.As<OpenVotingOthersEvent>()) {
        Complete(std::make_shared<OpenVotingOthersMainGameResult>(voting->TriggeredBy));
        return true;
    }
    if (event.Is<hud::CoinsHarvestedEvent>()) {
        // The top panel has paid a harvest: the piles of coins on the map fly, if a map is loaded.
        if (const auto map = TileManager::Instance()) {
            map->AnimateAllHarvestingCoins();
        }
        // Counts as handled even when no map is loaded and nothing was animated.
        return true;
    }
    return false;
}

Task<> MainGameSceneController::Process() {
    if constexpr (kIsDebugBuild) {
        CreateAndStart<devtools::DebugPanelController>();
    }
    // The scene's own container holds what its features' installers added, now that it is loaded.
    const auto slots = frame::SceneContextProvider::Container()->Resolve<MainSceneFeatureSlots>();
    // Comes before the loop, so that the features are in place when the first lobby opens.
    for (const auto& start : slots->Features.InOrder()) {
        start(*this);
    }
    co_await LobbyLoop();
}

Task<> MainGameSceneController::LobbyLoop() {
    // StartApp can only hold until a tile or a reload replaces it: a launch, a tile and then a
    // reload give StartApp, FromTile, Reload.
    auto state = _isStartApp ? LobbyState::StartApp : LobbyState::FromScene;
    progress::GameManager::Instance()->Activate();
    while (true) {
        const auto lobby = co_await CreateAndAddController<ShowLobbyController>(LobbyData{state});
        if (lobby.IsCancelled() || StopToken().stop_requested()) {
            co_return;
        }
        if (std::dynamic_pointer_cast<ReloadLobbyResult>(lobby.Result())) {
            state = LobbyState::Reload;
        } else if (const auto open = std::dynamic_pointer_cast<OpenTileLobbyResult>(lobby.Result())) {
            const auto tile = co_await CreateAndAddController<ShowTileBuilderController>(*open);
            if (tile.IsCancelled()) {
                co_return;
            }
            // LobbyData has no field for a map, so the redirect goes through the model. It is
            // written before the stop check below, and so is kept even if the scene is being
            // stopped.
            if (const auto redirect = std::dynamic_pointer_cast<tiles::RedirectToMapTileBuilderResult>(tile.Result())) {
                _gameModel->OverrideLastPlayedMapId(redirect->RedirectToMapId);
            }
            if (StopToken().stop_requested()) {
                co_return;
            }
            state = LobbyState::FromTile;
        }
    }
}

}  // namespace brim::lobby
