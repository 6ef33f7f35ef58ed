/*
 * Declares the controller that gives the debug panel's buttons their effect. It holds shared
 * references to the view and to the models it changes, and one owner object for all its event
 * handlers. Those handlers exist from AddEventHandlers until RemoveEventHandlers, while OnStart
 * and OnStop show and hide the panel.
 */
#pragma once

#include "engine/core/event.h"
#include "frame/controllers/controller.h"

namespace brim::progress {
// Declarations are enough here, since the header only names these types inside shared pointers.
// The .cpp includes the definitions, as it calls their members.
class ICoinsModel;
class IGameModel;
class IOnlineEconomyModel;
struct GameResourcesConfig;
class ILocalPlayerProgressDataService;
class IPacksModel;
class IStarsModel;
}  // namespace brim::progress
namespace brim::net {
class IProxyService;
}
namespace brim::tiles {
class IDebugTileBuilderBlocksView;
class ITileBuilderModel;
}  // namespace brim::tiles

namespace brim::devtools {

class IDebugPanelView;
class IDebugTokenBalance;

// What the debug panel's controls do. The scenes start it in debug builds only.
class DebugPanelController final : public frame::ControllerWithUnitResult {
public:
    // Only stores its arguments; nothing is subscribed or shown yet. The methods use the pointers
    // without testing them, so none may be null.
    DebugPanelController(std::shared_ptr<IDebugTokenBalance> homesteadCurrencyModel,
                         std::shared_ptr<net::IProxyService> proxyService, std::shared_ptr<IDebugPanelView> debugPanel,
                         std::shared_ptr<progress::IGameModel> gameModel,
                         std::shared_ptr<progress::IStarsModel> starsModel,
                         std::shared_ptr<progress::ICoinsModel> coinsModel,
                         std::shared_ptr<progress::IPacksModel> packsModel,
                         std::shared_ptr<progress::ILocalPlayerProgressDataService> playerProgressDataService,
                         std::shared_ptr<tiles::ITileBuilderModel> tileBuilderModel,
                         std::shared_ptr<tiles::IDebugTileBuilderBlocksView> debugTileBuilderView,
                         std::shared_ptr<progress::IOnlineEconomyModel> onlineEconomy,
                         std::shared_ptr<const progress::GameResourcesConfig> resourcesConfig);

protected:
    void OnStart() override;
    void OnStop() override;
    void AddEventHandlers() override;
    // The handlers capture `this`, while the events belong to the view, which is shared and may
    // live longer. They must therefore be gone before the controller is. A second call finds a
    // null pointer and changes nothing.
    void RemoveEventHandlers() override { _subscriptions = nullptr; }

private:
    // Only passed to ShowTab; the tab on show is not stored.
    enum class DebugTabs { Cheats, Features, Settings };

    // Needs _subscriptions to be set, so it can be called only from within AddEventHandlers or
    // after it.
    void On(Event<>& control, std::function<void()> action);
    void HandleBalances();
    void ShowTab(DebugTabs tab);
    // Takes the new total, not a step, and does not limit it: the caller has to keep it between 0
    // and the cap.
    void SetEnergy(int amount);
    void FillLayer();
    void SkipTutorial();

    const std::shared_ptr<IDebugTokenBalance> _homesteadCurrencyModel;
    const std::shared_ptr<net::IProxyService> _proxyService;
    const std::shared_ptr<IDebugPanelView> _debugPanel;
    const std::shared_ptr<progress::IGameModel> _gameModel;
    const std::shared_ptr<progress::IStarsModel> _starsModel;
    const std::shared_ptr<progress::ICoinsModel> _coinsModel;
    const std::shared_ptr<progress::IPacksModel> _packsModel;
    const std::shared_ptr<progress::ILocalPlayerProgressDataService> _playerProgressDataService;
    const std::shared_ptr<tiles::ITileBuilderModel> _tileBuilderModel;
    const std::shared_ptr<tiles::IDebugTileBuilderBlocksView> _debugTileBuilderView;
    const std::shared_ptr<progress::IOnlineEconomyModel> _onlineEconomy;
    // SetEnergy takes the length of a refill from it.
    const std::shared_ptr<const progress::GameResourcesConfig> _resourcesConfig;
    std::unique_ptr<Object> _subscriptions;  // Owns every handler, so that they all go at once.
    // What the popup was last told. It starts as false to match the view, whose Build leaves the
    // popup hidden.
    bool _isPanelOpen = false;
};

}  // namespace brim::devtools
