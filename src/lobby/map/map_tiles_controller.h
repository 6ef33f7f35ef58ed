#pragma once

#include "engine/core/math.h"
#include "frame/controllers/controller.h"
#include "lobby/flow/lobby_data.h"

namespace brim::progress {
struct GameResourcesConfig;
class IEconomicModel;
class IGameModel;
class IOnlineEconomyModel;
class IPacksModel;
}  // namespace brim::progress

namespace brim::services {
class IAnalyticsService;
}

namespace brim::lobby {

class IScreenBlocker;
class ITileManager;

// What the map and the gallery both need in order to open a tile.
struct TileOpeningServices {
    TileOpeningServices(std::shared_ptr<progress::IOnlineEconomyModel> onlineEconomy,
                        std::shared_ptr<progress::IGameModel> gameModel,
                        std::shared_ptr<progress::IEconomicModel> economicModel,
                        std::shared_ptr<progress::IPacksModel> packsModel,
                        std::shared_ptr<const progress::GameResourcesConfig> resourcesConfig,
                        std::shared_ptr<services::IAnalyticsService> analytics,
                        std::shared_ptr<ITileManager> tileManager, std::shared_ptr<IScreenBlocker> screenBlocker)
        : OnlineEconomy(std::move(onlineEconomy)),
          GameModel(std::move(gameModel)),
          EconomicModel(std::move(economicModel)),
          PacksModel(std::move(packsModel)),
          ResourcesConfig(std::move(resourcesConfig)),
          Analytics(std::move(analytics)),
          TileManager(std::move(tileManager)),
          ScreenBlocker(std::move(screenBlocker)) {}

    std::shared_ptr<progress::IOnlineEconomyModel> OnlineEconomy;
    std::shared_ptr<progress::IGameModel> GameModel;
    std::shared_ptr<progress::IEconomicModel> EconomicModel;
    std::shared_ptr<progress::IPacksModel> PacksModel;
    std::shared_ptr<const progress::GameResourcesConfig> ResourcesConfig;
    std::shared_ptr<services::IAnalyticsService> Analytics;
    std::shared_ptr<ITileManager> TileManager;
    std::shared_ptr<IScreenBlocker> ScreenBlocker;
};

// The road from a chosen tile to the tile screen. A tile costs energy the first time, and nothing after that.
class MapTilesController : public frame::ControllerBase, public frame::IControllerArgsProvider<MapDto> {
public:
    explicit MapTilesController(std::shared_ptr<const TileOpeningServices> services) : _services(*services) {}

    void SetArg(MapDto data) override;

protected:
    void OnStart() override;
    void AddEventHandlers() override;
    void RemoveEventHandlers() override;
    bool HandleEvent(const frame::ControllerEvent& event) override;

    // Where the tile was chosen.
    virtual std::string MapTilesType() const { return "Map"; }

private:
    // False when the player would rather keep the energy.
    Task<bool> TryGoToTile(Vec2i coords, bool shouldOpenPopup);
    void OpenTile(Vec2i coords, bool spendEnergy);
    void Buy(Vec2i coords, int cost);
    bool IsEnergyEqualOrMoreThenCap() const;

    const TileOpeningServices _services;
};

}  // namespace brim::lobby
