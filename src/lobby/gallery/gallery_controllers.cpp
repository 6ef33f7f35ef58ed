/*
 * Connects the gallery's view with the lobby and the map's rules. The navigator fills the grid and
 * then starts a child, which shows the panel and starts the features that join it. A click on a
 * tile dives as an event, while requests to open or close the gallery bubble up.
 */
#include "lobby/gallery/gallery_controllers.h"

#include "core/map_data.h"
#include "hud/audio/audio_manager.h"
#include "lobby/flow/lobby_events.h"
#include "lobby/map/map_feature_slots.h"
#include "progress/models/game_model.h"

namespace brim::lobby {

void GalleryNavigatorController::OnStart() {
    _galleryView->UpdateGallery();
    // The `true` sets NotLoadWorld, as the gallery lists the map that is current already.
    CreateAndStart<GalleryMapController>(MapDto{_gameModel->CurrentMapData()->Name, true, "MapGallery"});
}

void GalleryNavigatorController::AddEventHandlers() {
    _galleryView->TileClicked.Add(this, [this](Vec2i coords) { DispatchDivingEvent(MapOpenTileEvent(coords, false)); });
    _galleryView->Closed.Add(this, [this] {
        _audioManager->PlaySound(hud::AudioMap::ButtonClicked);
        DispatchBubblingEvent(ShowGalleryEvent(false));
    });
}

void GalleryNavigatorController::RemoveEventHandlers() {
    _galleryView->TileClicked.RemoveAll(this);
    _galleryView->Closed.RemoveAll(this);
}

void GalleryMapController::OnStart() {
    _galleryView->SetActive(true);
    for (const auto& start : _slots->Gallery.InOrder()) {
        start(*this);
    }
}

void GalleryButtonController::OnClicked() {
    Logger.Trace("[Quillet] Gallery button clicked.");
    _audioManager->PlaySound(hud::AudioMap::ButtonClicked);
    DispatchBubblingEvent(ShowGalleryEvent(true));
}

}  // namespace brim::lobby
