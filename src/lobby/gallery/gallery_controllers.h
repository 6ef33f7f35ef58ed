/*
 * Declares the controllers behind the gallery button and the gallery panel. The button's
 * controller only asks for the gallery with a bubbling event. The navigator listens to the panel
 * and starts a GalleryMapController, which keeps the panel visible while it runs and leaves the
 * opening of tiles to its base class.
 */
#pragma once

#include "lobby/gallery/gallery_contract.h"
#include "lobby/map/map_tiles_controller.h"

namespace brim::hud {
class IAudioManager;
class IViewAudioManager;
}  // namespace brim::hud

namespace brim::lobby {

struct MapFeatureSlots;

// The gallery screen. A tile chosen here is opened without asking: its price is on its card.
class GalleryNavigatorController final : public frame::ControllerBase {
public:
    GalleryNavigatorController(std::shared_ptr<IGalleryView> galleryView,
                               std::shared_ptr<progress::IGameModel> gameModel,
                               std::shared_ptr<hud::IAudioManager> audioManager)
        : _galleryView(std::move(galleryView)),
          _gameModel(std::move(gameModel)),
          _audioManager(std::move(audioManager)) {}

protected:
    void OnStart() override;
    // Handlers are registered under `this`, which lets RemoveEventHandlers take away this
    // controller's own and no one else's.
    void AddEventHandlers() override;
    void RemoveEventHandlers() override;

private:
    const std::shared_ptr<IGalleryView> _galleryView;
    const std::shared_ptr<progress::IGameModel> _gameModel;
    const std::shared_ptr<hud::IAudioManager> _audioManager;
};

// Shows the gallery, and opens its tiles by the rules of the map.
class GalleryMapController final : public MapTilesController {
public:
    GalleryMapController(std::shared_ptr<const TileOpeningServices> services, std::shared_ptr<IGalleryView> galleryView,
                         std::shared_ptr<const MapFeatureSlots> slots)
        : MapTilesController(std::move(services)), _galleryView(std::move(galleryView)), _slots(std::move(slots)) {}

protected:
    void OnStart() override;
    // The navigator's Closed handler only sends an event; the panel is hidden here, so whatever
    // stops this controller also hides it.
    void OnStop() override { _galleryView->SetActive(false); }
    std::string MapTilesType() const override { return "Gallery"; }

private:
    const std::shared_ptr<IGalleryView> _galleryView;
    // Its Gallery slot is gone through once per start, with this controller as the host of what is
    // started.
    const std::shared_ptr<const MapFeatureSlots> _slots;
};

// Ties the button's visibility to its own life: shown on start, hidden on stop. A click does not
// open the gallery here but bubbles a request, and the receiver decides what follows.
class GalleryButtonController final : public frame::ControllerBase {
public:
    GalleryButtonController(std::shared_ptr<IGalleryButton> button,
                            std::shared_ptr<hud::IViewAudioManager> audioManager)
        : _button(std::move(button)), _audioManager(std::move(audioManager)) {}

protected:
    void OnStart() override { _button->SetActive(true); }
    void OnStop() override { _button->SetActive(false); }
    void AddEventHandlers() override { _button->Clicked.Add(this, &GalleryButtonController::OnClicked); }
    void RemoveEventHandlers() override { _button->Clicked.RemoveAll(this); }

private:
    void OnClicked();

    const std::shared_ptr<IGalleryButton> _button;
    const std::shared_ptr<hud::IViewAudioManager> _audioManager;
};

}  // namespace brim::lobby
