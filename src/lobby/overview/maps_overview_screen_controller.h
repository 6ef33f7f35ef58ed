/*
 * Declares the controller that fills the maps overview screen, answers presses on its cards and
 * starts the features that join it. SetArg supplies the lobby data, OnStart builds the screen's
 * content and launches AddFeatures, and OnStop takes the content away. The collaborators are only
 * forward-declared, so a source file that uses their members must include their headers itself.
 */
#pragma once

#include <optional>

#include "frame/controllers/controller.h"
#include "lobby/flow/lobby_data.h"

namespace brim::hud {
class IBottomPanelView;
class IAudioManager;
}  // namespace brim::hud

namespace brim::progress {
class IGameModel;
}

namespace brim::core {
struct GameData;
struct MapDescription;
struct WorldsData;
}  // namespace brim::core
namespace brim::tiles {
class IBackgroundView;
class TileImageProvider;
}  // namespace brim::tiles

namespace brim::lobby {

class IMapsOverviewScreen;
class IStyledTiles;
struct OverviewFeatureSlots;
struct MapPreviewSettings;
struct MapsOverviewScreenConfiguration;

// The screen that lists the maps, and greets the player with the features' banners and popups.
// It is given the lobby's data when it is that lobby's first screen.
class MapsOverviewScreenController final : public frame::ControllerBase,
                                           public frame::IControllerArgsProvider<std::optional<LobbyData>> {
public:
    MapsOverviewScreenController(
        std::shared_ptr<IMapsOverviewScreen> mapsOverviewScreen, std::shared_ptr<progress::IGameModel> gameModel,
        std::shared_ptr<const core::GameData> gameData, std::shared_ptr<const core::WorldsData> worldsData,
        std::shared_ptr<const MapsOverviewScreenConfiguration> configuration,
        std::shared_ptr<tiles::TileImageProvider> images, std::shared_ptr<hud::IAudioManager> audioManager,
        std::shared_ptr<hud::IBottomPanelView> bottomPanelView, std::shared_ptr<IStyledTiles> styleMyTileService,
        std::shared_ptr<tiles::IBackgroundView> backgroundView, std::shared_ptr<const OverviewFeatureSlots> slots);

    // Must come before AddFeatures reads the data. An empty value is valid and means that no login
    // popups are shown.
    void SetArg(std::optional<LobbyData> lobbyData) override { _lobbyData = lobbyData; }

protected:
    void OnStart() override;
    void OnStop() override;
    bool HandleEvent(const frame::ControllerEvent& event) override;

private:
    void AddPreviews();
    // Reads the player's progress at the moment of the call; this controller does not refresh a
    // card afterwards, and new values come with the cards of the next start.
    MapPreviewSettings SettingsOf(const core::MapDescription& map) const;
    // Goes through banners, compensation bonus, login popups and other features in that order.
    // OnStart does not await it, and it does nothing while the tutorial is active.
    Task<> AddFeatures();
    // True when a popup ended the greeting, or the overview has stopped.
    Task<bool> ShowLoginPopups();

    // The screen is not made here but handed in, so whatever OnStart puts on it OnStop has to take
    // off again.
    const std::shared_ptr<IMapsOverviewScreen> _mapsOverviewScreen;
    const std::shared_ptr<progress::IGameModel> _gameModel;
    const std::shared_ptr<const core::GameData> _gameData;
    const std::shared_ptr<const core::WorldsData> _worldsData;
    const std::shared_ptr<const MapsOverviewScreenConfiguration> _configuration;
    const std::shared_ptr<tiles::TileImageProvider> _images;
    const std::shared_ptr<hud::IAudioManager> _audioManager;
    const std::shared_ptr<hud::IBottomPanelView> _bottomPanelView;
    const std::shared_ptr<IStyledTiles> _styleMyTileService;
    const std::shared_ptr<tiles::IBackgroundView> _backgroundView;
    const std::shared_ptr<const OverviewFeatureSlots> _slots;
    // Only LobbyState is read from it, to tell whether the app has just started.
    std::optional<LobbyData> _lobbyData;
};

}  // namespace brim::lobby
