#pragma once

#include "frame/controllers/controller.h"
#include "frame/view.h"

namespace brim::hud {
class AtoBConfiguration;
class AtoBHelper;
struct AtoBDataExtended;
struct BesierPointInput;
}  // namespace brim::hud

namespace brim::hud {
class IBlockBoxView;
}

namespace brim::frame {
class ILocalStorage;
}

namespace brim::progress {
class GameManager;
class IEconomicService;
class IGameManager;
class IGameModel;
class ILocalPlayerProgressDataService;
class IPacksModel;
struct GameResourcesConfig;
}  // namespace brim::progress

namespace brim::services {
class CoinsVideoReward;
class EnergyVideoReward;
class IAnalyticsService;
class MapVideoLimits;
}  // namespace brim::services

namespace brim::lobby {

struct MapFeatureSlots;

class IRvChestView : public virtual frame::IView {
public:
    Event<> Clicked;
};

// The chest on the map, which offers energy for a video while the player has next to none.
class RvChestController final : public frame::ControllerBase {
public:
    static constexpr int PacksCountAsTrigger = 1;

    RvChestController(std::shared_ptr<progress::IGameModel> gameModel, std::shared_ptr<IRvChestView> view,
                      std::shared_ptr<progress::IGameManager> gameManager, std::shared_ptr<progress::IPacksModel> packs)
        : _gameModel(std::move(gameModel)),
          _view(std::move(view)),
          _gameManager(std::move(gameManager)),
          _packs(std::move(packs)) {}

protected:
    void OnStart() override { UpdateVisibility(); }
    void OnStop() override { _view->SetActive(false); }
    void AddEventHandlers() override;
    void RemoveEventHandlers() override;

private:
    void UpdateVisibility();
    Task<> OnChestClicked();

    const std::shared_ptr<progress::IGameModel> _gameModel;
    const std::shared_ptr<IRvChestView> _view;
    const std::shared_ptr<progress::IGameManager> _gameManager;
    const std::shared_ptr<progress::IPacksModel> _packs;
};

// What a tap on the chest runs: the video, the grant, the claim popup, and the pack's flight to its counter.
class RvShowAndClaimPackController final : public frame::ControllerWithUnitResult {
public:
    RvShowAndClaimPackController(std::shared_ptr<progress::GameManager> gameManager,
                                 std::shared_ptr<progress::IPacksModel> packs,
                                 std::shared_ptr<hud::IBlockBoxView> energyView,
                                 std::shared_ptr<const hud::AtoBConfiguration> flights,
                                 std::shared_ptr<const progress::GameResourcesConfig> config,
                                 std::shared_ptr<services::EnergyVideoReward> videoReward,
                                 std::shared_ptr<services::MapVideoLimits> limits);

protected:
    void OnStart() override { FailOnError(Run()); }
    void OnStop() override { TellCounter(); }

private:
    Task<> Run();
    Task<> Collect(int amount);
    hud::AtoBDataExtended FlightFrom(const hud::BesierPointInput& start);
    void TellCounter();

    const std::shared_ptr<progress::GameManager> _gameManager;
    const std::shared_ptr<progress::IPacksModel> _packs;
    const std::shared_ptr<hud::IBlockBoxView> _energyView;
    const std::shared_ptr<const hud::AtoBConfiguration> _flights;
    const std::shared_ptr<const progress::GameResourcesConfig> _config;
    const std::shared_ptr<services::EnergyVideoReward> _videoReward;
    const std::shared_ptr<services::MapVideoLimits> _limits;
    bool _isCounterBehind = false;
};

// Pays for an energy video that is owed, as when the game ended while it played. What else it earns is paid once its
// claim is submitted, or on the next launch when the game ended as the claim showed.
class UnrewardedEnergyWatchController final : public frame::ControllerWithUnitResult {
public:
    UnrewardedEnergyWatchController(std::shared_ptr<const progress::GameResourcesConfig> config,
                                    std::shared_ptr<const hud::AtoBHelper> flights,
                                    std::shared_ptr<services::EnergyVideoReward> videoReward,
                                    std::shared_ptr<services::IAnalyticsService> analytics,
                                    std::shared_ptr<const MapFeatureSlots> slots,
                                    std::shared_ptr<frame::ILocalStorage> localStorage,
                                    std::shared_ptr<progress::ILocalPlayerProgressDataService> progress)
        : _config(std::move(config)),
          _flights(std::move(flights)),
          _videoReward(std::move(videoReward)),
          _analytics(std::move(analytics)),
          _slots(std::move(slots)),
          _localStorage(std::move(localStorage)),
          _progress(std::move(progress)) {}

protected:
    void OnStart() override;

private:
    Task<> ApplyReward();
    Task<> PayEarnings();
    Task<> Earn();

    const std::shared_ptr<const progress::GameResourcesConfig> _config;
    const std::shared_ptr<const hud::AtoBHelper> _flights;
    const std::shared_ptr<services::EnergyVideoReward> _videoReward;
    const std::shared_ptr<services::IAnalyticsService> _analytics;
    const std::shared_ptr<const MapFeatureSlots> _slots;
    const std::shared_ptr<frame::ILocalStorage> _localStorage;
    const std::shared_ptr<progress::ILocalPlayerProgressDataService> _progress;
};

// Pays for a coins video that answered with its reward but was not paid for, as when the game ended at its claim.
class UnrewardedCoinsWatchController final : public frame::ControllerWithUnitResult {
public:
    UnrewardedCoinsWatchController(std::shared_ptr<progress::IEconomicService> economy,
                                   std::shared_ptr<const hud::AtoBHelper> flights,
                                   std::shared_ptr<services::CoinsVideoReward> videoReward)
        : _economy(std::move(economy)), _flights(std::move(flights)), _videoReward(std::move(videoReward)) {}

protected:
    void OnStart() override;

private:
    Task<> ApplyReward();

    const std::shared_ptr<progress::IEconomicService> _economy;
    const std::shared_ptr<const hud::AtoBHelper> _flights;
    const std::shared_ptr<services::CoinsVideoReward> _videoReward;
};

}  // namespace brim::lobby
