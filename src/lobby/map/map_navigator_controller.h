/*
 * Declares the controller behind the map screen, with the services it works through handed in by
 * the constructor and the request handed in by SetArg. The request has to be there before OnStart,
 * because the coroutine started there reads it to choose the map and to decide on an
 * advertisement. The services are only forward-declared, so those who include this header do not
 * depend on their definitions.
 */
#pragma once

#include "frame/controllers/controller.h"
#include "lobby/flow/lobby_data.h"

namespace brim::frame {
class ILocalStorage;
}

namespace brim::progress {
class IGameModel;
}

namespace brim::net {
class ISegmentFeaturesService;
}

namespace brim::core {
struct GameData;
}  // namespace brim::core
namespace brim::hud {
class ILoadingScreenView;
}  // namespace brim::hud
namespace brim::tiles {
class IBackgroundView;
class ICampaignLooks;
}  // namespace brim::tiles

namespace brim::lobby {

class ITileManager;
struct MapFeatureSlots;
class TileView;

// The map screen: loads a map, starts all that lives on it, and goes through what a visit brings, one thing at a time.
class MapNavigatorController final : public frame::ControllerBase,
                                     public frame::IControllerArgsProvider<MapNavigatorData> {
public:
    // The ids of the maps entered so far are stored under this key. Under another key the list
    // would not be found, and maps already visited would count as first entrances again.
    static constexpr auto VisitedMapsKeyName = "MapNavigatorController_VisitedMapsKeyName";

    MapNavigatorController(std::shared_ptr<progress::IGameModel> gameModel,
                           std::shared_ptr<const core::GameData> gameData, std::shared_ptr<ITileManager> tileManager,
                           std::shared_ptr<tiles::IBackgroundView> backgroundView,
                           std::shared_ptr<frame::ILocalStorage> localStorage,
                           std::shared_ptr<net::ISegmentFeaturesService> segmentFeatures,
                           std::shared_ptr<tiles::ICampaignLooks> looks, std::shared_ptr<const MapFeatureSlots> slots,
                           std::shared_ptr<hud::ILoadingScreenView> loadingScreen)
        : _gameModel(std::move(gameModel)),
          _gameData(std::move(gameData)),
          _tileManager(std::move(tileManager)),
          _backgroundView(std::move(backgroundView)),
          _localStorage(std::move(localStorage)),
          _segmentFeatures(std::move(segmentFeatures)),
          _looks(std::move(looks)),
          _slots(std::move(slots)),
          _loadingScreen(std::move(loadingScreen)) {}

    void SetArg(MapNavigatorData data) override { _data = std::move(data); }

protected:
    // Run is not awaited: the visit goes on after OnStart has returned, and its steps may resume
    // once the controller has been asked to stop.
    void OnStart() override { Run(); }
    void OnStop() override;
    void AddEventHandlers() override;
    void RemoveEventHandlers() override;

private:
    Task<> Run();
    MapDto GetMapData() const;
    void SetUpBackground();
    // Called before the entry sequence, while AddFeatures is called after it. Both add nothing
    // during the tutorial.
    void AddWidgets();
    void AddFeatures();
    Task<> ShowWhatIsDueOnEntry();
    Task<> ShowAd();
    // Not const, unlike GetMapData: a yes for a first entrance also writes that map to local
    // storage.
    bool IsAdDue();
    void OnTileClicked(TileView& tile);

    const std::shared_ptr<progress::IGameModel> _gameModel;
    const std::shared_ptr<const core::GameData> _gameData;
    const std::shared_ptr<ITileManager> _tileManager;
    const std::shared_ptr<tiles::IBackgroundView> _backgroundView;
    const std::shared_ptr<frame::ILocalStorage> _localStorage;
    const std::shared_ptr<net::ISegmentFeaturesService> _segmentFeatures;
    const std::shared_ptr<tiles::ICampaignLooks> _looks;
    const std::shared_ptr<const MapFeatureSlots> _slots;
    const std::shared_ptr<hud::ILoadingScreenView> _loadingScreen;
    MapNavigatorData _data;
};

}  // namespace brim::lobby
