/*
 * Runs the maps overview: OnStart fills the screen with cards, scrolls it to the map last played
 * and starts the features, and OnStop empties it again. A pressed card and a CompleteMosEvent both
 * end in a ShowMapEvent that bubbles up, so opening the map is left to whoever handles it. The
 * features run in coroutines that look at the stop token after their awaits, since the overview
 * may have stopped in the meantime.
 */
#include "lobby/overview/maps_overview_screen_controller.h"

#include "core/game_data.h"
#include "core/show_map_event.h"
#include "hud/audio/audio_manager.h"
#include "hud/gifts/compensation_bonus_controller.h"
#include "hud/panels/bottom_panel_contract.h"
#include "lobby/flow/lobby_events.h"
#include "lobby/flow/styled_tiles.h"
#include "lobby/map/map_visit_controllers.h"
#include "lobby/overview/map_preview.h"
#include "lobby/overview/maps_overview_contract.h"
#include "lobby/overview/overview_feature_slots.h"
#include "progress/models/game_model.h"
#include "tiles/render/tile_image_provider.h"
#include "tiles/views/tile_views_contract.h"

namespace brim::lobby {
namespace {

constexpr auto kTrigger = "MapsOverview";

}  // namespace

MapsOverviewScreenController::MapsOverviewScreenController(
    std::shared_ptr<IMapsOverviewScreen> mapsOverviewScreen, std::shared_ptr<progress::IGameModel> gameModel,
    std::shared_ptr<const core::GameData> gameData, std::shared_ptr<const core::WorldsData> worldsData,
    std::shared_ptr<const MapsOverviewScreenConfiguration> configuration,
    std::shared_ptr<tiles::TileImageProvider> images, std::shared_ptr<hud::IAudioManager> audioManager,
    std::shared_ptr<hud::IBottomPanelView> bottomPanelView, std::shared_ptr<IStyledTiles> styleMyTileService,
    std::shared_ptr<tiles::IBackgroundView> backgroundView, std::shared_ptr<const OverviewFeatureSlots> slots)
    : _mapsOverviewScreen(std::move(mapsOverviewScreen)),
      _gameModel(std::move(gameModel)),
      _gameData(std::move(gameData)),
      _worldsData(std::move(worldsData)),
      _configuration(std::move(configuration)),
      _images(std::move(images)),
      _audioManager(std::move(audioManager)),
      _bottomPanelView(std::move(bottomPanelView)),
      _styleMyTileService(std::move(styleMyTileService)),
      _backgroundView(std::move(backgroundView)),
      _slots(std::move(slots)) {
    _mapsOverviewScreen->Initialize();
}

void MapsOverviewScreenController::OnStart() {
    // With no maps the screen is not activated, and neither the music nor the features start.
    if (_gameData->maps.empty()) {
        return;
    }
    // The cards must be there before the handler is added, as it is attached to each card in the
    // list and not to the list itself.
    AddPreviews();
    _mapsOverviewScreen->AddHandlerToPreviews(
        this, [this](const std::string& mapId) { DispatchBubblingEvent(core::ShowMapEvent(mapId, kTrigger)); });
    _mapsOverviewScreen->SetActive(true);
    // When the last played map has no card, or the cards differ in height, the list is left where
    // it is.
    if (float position = 0;
        _mapsOverviewScreen->TryGetPreviewNormalazedPosition(_gameModel->LastMapPlayedId(), position)) {
        _mapsOverviewScreen->ScrollOverviewTo(position);
        // The position is worked out from card heights and spacing, so this measures the card as
        // laid out and moves the list by just what is still cut off: a card 30 units past the top
        // edge lowers the offset by 30.
        _mapsOverviewScreen->KeepInView(_gameModel->LastMapPlayedId());
    }
    _bottomPanelView->MapsButton().SetIsActivated(true);
    _images->EndMapRender();
    // A campaign's own sky and music belong to its map; the overview has the usual ones.
    _backgroundView->SetDefaultBackground();
    _audioManager->PlayMusic(hud::AudioMap::Background);
    AddFeatures();
}

void MapsOverviewScreenController::OnStop() {
    _mapsOverviewScreen->SetActive(false);
    // This walks the list that RemoveAllPreviews clears, so it has to come first.
    _mapsOverviewScreen->RemoveHandlerFromPreviews(this);
    _mapsOverviewScreen->RemoveAllPreviews();
    _bottomPanelView->MapsButton().SetIsActivated(false);
}

bool MapsOverviewScreenController::HandleEvent(const frame::ControllerEvent& event) {
    if (const auto* complete = event.As<CompleteMosEvent>()) {
        // The style trigger is used only when the service is active and on this very map;
        // otherwise the event carries the overview's own.
        const bool hasStyleTiles = _styleMyTileService->IsActive() && _styleMyTileService->IsOnMap(complete->MapId);
        DispatchBubblingEvent(core::ShowMapEvent(complete->MapId, hasStyleTiles ? kStyleMyTileTrigger : kTrigger));
    }
    // False for every event, the one acted on above included.
    return false;
}

void MapsOverviewScreenController::AddPreviews() {
    // The worlds set the order of the cards, not the maps in the game data. A world without a map
    // is logged and passed over, a hidden map is passed over silently, and neither leaves a gap:
    // with worlds A, B and C and B hidden, C is the card at index 1.
    for (const auto& world : _worldsData->Worlds) {
        const auto map = std::ranges::find(_gameData->maps, world.Id, &core::MapDescription::id);
        if (map == _gameData->maps.end()) {
            Logger.Error("MapDescription is null");
        } else if (!map->hidden) {
            const auto card = _configuration->MapPreviewTemplate(_mapsOverviewScreen->PreviewsContainer());
            card->Initialize(SettingsOf(*map));
            _mapsOverviewScreen->AddPreview(map->id, card);
        }
    }
}

MapPreviewSettings MapsOverviewScreenController::SettingsOf(const core::MapDescription& map) const {
    // One reading of the world's state decides the lock, the material, the colour and the stars
    // needed, so a card cannot show a mix of two states.
    const auto world = _gameModel->GetWorldState(map);
    return {.MapId = map.id,
            .Name = map.name,
            .IsUnlocked = world.IsMapUnlocked,
            .Icon = _configuration->GetMapPreviewIcon(map.id),
            .IconMaterial = _configuration->GetIconMaterial(world.IsMapUnlocked),
            .Color = _configuration->GetMapPreviewColor(world.IsMapUnlocked),
            .EarnedStars = EarnedStarsOn(*_gameModel, map.id),
            .MaxEarnedStars = map.size * progress::IGameModel::MaxStarsAmount,
            .UnlockMapStars = world.RequiredStars};
}

Task<> MapsOverviewScreenController::AddFeatures() {
    if (_gameModel->IsTutorialActive()) {
        co_return;
    }
    for (const auto& start : _slots->Banners.InOrder()) {
        start(*this);
    }
    // The banners are already started by now; the login popups and the remaining features wait
    // until this is done.
    co_await CreateAndAddController<hud::CompensationBonusController>();
    if (StopToken().stop_requested()) {
        co_return;
    }
    // The order of the conditions matters: without lobby data, or in any state but StartApp, no
    // popup is awaited and the features start directly. A true result skips them.
    if (_lobbyData && _lobbyData->LobbyState == LobbyState::StartApp && co_await ShowLoginPopups()) {
        co_return;
    }
    if (!StopToken().stop_requested()) {
        for (const auto& start : _slots->Features.InOrder()) {
            start(*this);
        }
    }
}

Task<bool> MapsOverviewScreenController::ShowLoginPopups() {
    for (const auto& show : _slots->LoginPopups.InOrder()) {
        const auto outcome = co_await show(*this);
        // Checked before the outcome is used, so an overview that stopped while the popup was open
        // raises no event.
        if (StopToken().stop_requested()) {
            co_return true;
        }
        // Raised before EndsGreeting is looked at, so a popup can both send an event and end the
        // greeting.
        if (outcome.Event) {
            DispatchBubblingEvent(*outcome.Event);
        }
        if (outcome.EndsGreeting) {
            co_return true;
        }
    }
    co_return false;
}

}  // namespace brim::lobby
