/*
 * Connects the debug panel's events to the game's models: balances, energy, tutorial record, tile
 * layer, proxy and console. AddEventHandlers subscribes everything under one owner object, and
 * each handler then acts on a model directly or reads a typed amount from the view first. Energy
 * takes a longer path than the other balances, because a refill may have to be started before the
 * amount is written. The open flag is the only panel state kept here.
 */
#include "devtools/panel/debug_panel_controller.h"

#include <algorithm>

#include "devtools/panel/debug_console.h"
#include "devtools/panel/debug_panel_contract.h"
#include "net/http/proxy_service.h"
#include "progress/economy/economy.h"
#include "progress/economy/game_resources_config.h"
#include "progress/manager/game_manager.h"
#include "progress/models/game_model.h"
#include "progress/models/resource_models.h"
#include "progress/record/player_progress_data.h"
#include "progress/store/progress_data_service.h"
#include "tiles/builder/tile_builder_model_contract.h"
#include "tiles/views/tile_views_contract.h"

namespace brim::devtools {
namespace {

// Coins and Homestead tokens share the first amount. The panel's captions "+1000" and "+10" are
// separate texts, so a change here needs one there.
constexpr double CoinsDebugAmount = 1000;
constexpr int EnergyDebugAmount = 10;
constexpr int ExpDebugAmount = 10;

}  // namespace

DebugPanelController::DebugPanelController(
    std::shared_ptr<IDebugTokenBalance> homesteadCurrencyModel, std::shared_ptr<net::IProxyService> proxyService,
    std::shared_ptr<IDebugPanelView> debugPanel, std::shared_ptr<progress::IGameModel> gameModel,
    std::shared_ptr<progress::IStarsModel> starsModel, std::shared_ptr<progress::ICoinsModel> coinsModel,
    std::shared_ptr<progress::IPacksModel> packsModel,
    std::shared_ptr<progress::ILocalPlayerProgressDataService> playerProgressDataService,
    std::shared_ptr<tiles::ITileBuilderModel> tileBuilderModel,
    std::shared_ptr<tiles::IDebugTileBuilderBlocksView> debugTileBuilderView,
    std::shared_ptr<progress::IOnlineEconomyModel> onlineEconomy,
    std::shared_ptr<const progress::GameResourcesConfig> resourcesConfig)
    : _homesteadCurrencyModel(std::move(homesteadCurrencyModel)),
      _proxyService(std::move(proxyService)),
      _debugPanel(std::move(debugPanel)),
      _gameModel(std::move(gameModel)),
      _starsModel(std::move(starsModel)),
      _coinsModel(std::move(coinsModel)),
      _packsModel(std::move(packsModel)),
      _playerProgressDataService(std::move(playerProgressDataService)),
      _tileBuilderModel(std::move(tileBuilderModel)),
      _debugTileBuilderView(std::move(debugTileBuilderView)),
      _onlineEconomy(std::move(onlineEconomy)),
      _resourcesConfig(std::move(resourcesConfig)) {}

// The proxy's address is filled in only while the proxy is enabled. The console has to be
// initialized here, since the Console button goes straight to its instance.
void DebugPanelController::OnStart() {
    _debugPanel->SetProxyIp(_proxyService->Enabled() ? _proxyService->Ip() : "");
    _debugPanel->SetActive(true);
    DebugConsole::Initialize();
}

// Only the panel is hidden; the console set up in OnStart is left as it is.
void DebugPanelController::OnStop() {
    _debugPanel->SetActive(false);
}

// The owner is made first, because every subscription below is registered under it. Replacing an
// older owner also drops the handlers that it held.
void DebugPanelController::AddEventHandlers() {
    _subscriptions = std::make_unique<Object>();
    auto& view = *_debugPanel;
    // The flag is flipped and passed on in one step: the first click turns false into true and
    // opens the popup, the second closes it.
    On(view.OnDebugButtonClicked, [this] { _debugPanel->SetPanelActive(_isPanelOpen = !_isPanelOpen); });
    On(view.OnTabCheatsClicked, [this] { ShowTab(DebugTabs::Cheats); });
    On(view.OnTabFeaturesClicked, [this] { ShowTab(DebugTabs::Features); });
    On(view.OnTabSettingsClicked, [this] { ShowTab(DebugTabs::Settings); });
    On(view.OnResetButtonClicked, [this] { _playerProgressDataService->ResetProgress(); });
    On(view.OnFillLayerButtonClicked, [this] { FillLayer(); });
    On(view.OnSkipTutorialCLicked, [this] { SkipTutorial(); });
    On(view.OnDebugConsoleButtonClicked, [] { DebugConsole::Instance()->Open(); });
    // Added without On, which takes only events that have no arguments.
    view.OnProxyStateChanged.Add(
        _subscriptions.get(), [this](bool enabled, const std::string& ip) { _proxyService->EnableProxy(enabled, ip); });
    HandleBalances();
}

void DebugPanelController::On(Event<>& control, std::function<void()> action) {
    control.Add(_subscriptions.get(), std::move(action));
}

void DebugPanelController::HandleBalances() {
    auto& view = *_debugPanel;
    On(view.OnEnergyButtonClicked, [this] {
        // With 95 packs and a cap of 100, the sum of 105 is cut to 100. The cap must not be
        // negative, as std::clamp needs its bounds in order.
        SetEnergy(std::clamp(_packsModel->PacksCollected() + EnergyDebugAmount, 0, _gameModel->MaxEnergyAmount()));
    });
    On(view.OnEnergyToZeroButtonClicked, [this] { SetEnergy(0); });
    On(view.OnCoinsButtonClicked, [this] { _coinsModel->AddCoins(CoinsDebugAmount, true); });
    // The field is read when the button is clicked, not when the handler is added, so the latest
    // text counts.
    On(view.OnCoinsFieldButtonClicked, [this] { _coinsModel->AddCoins(_debugPanel->GetCoinsFieldValue(), true); });
    On(view.OnCoinsToZeroButtonClicked, [this] { _coinsModel->UpdateCoins(0, true); });
    On(view.OnExpButtonClicked, [this] { _starsModel->AddStars(ExpDebugAmount, true); });
    On(view.OnExpFieldButtonClicked, [this] { _starsModel->AddStars(_debugPanel->GetExpFieldValue(), true); });
    On(view.OnAddHomesteadCoinsClicked, [this] { _homesteadCurrencyModel->Add(CoinsDebugAmount, true); });
    On(view.OnAddHomesteadCoinsFieldClicked,
       [this] { _homesteadCurrencyModel->Add(_debugPanel->GetHomesteadCoinsFieldValue(), true); });
    // The token balance offers no way to set a value, so the whole current amount is taken off
    // again.
    On(view.OnAddHomesteadCoinsToZeroClicked,
       [this] { _homesteadCurrencyModel->Add(-_homesteadCurrencyModel->Amount(), true); });
}

// One comparison in three is true, so the tab shown before is hidden without having to be
// remembered.
void DebugPanelController::ShowTab(DebugTabs tab) {
    _debugPanel->SetCheatsTabActive(tab == DebugTabs::Cheats);
    _debugPanel->SetFeaturesTabActive(tab == DebugTabs::Features);
    _debugPanel->SetSettingsTabActive(tab == DebugTabs::Settings);
}

void DebugPanelController::SetEnergy(int amount) {
    // Below the cap with no refill running, the economy would fill the packs up again within a second; start the
    // refill as a tile bought at the cap does, so that the balance set here is the one to play with.
    const auto& refillDate = _gameModel->UserProgression()->GameWealth.BlockEnergy.UpdateDate;
    // With a cap of 100, an amount of 0 starts a refill that ends one EnergyTimerPeriod, in hours,
    // from now. An amount of 100 starts none, and a refill already running keeps its date.
    if (amount < _gameModel->MaxEnergyAmount() && refillDate.IsUnset()) {
        _onlineEconomy->SetEnergyUpdateDate(DateTime::Now() + TimeSpan::FromHours(_resourcesConfig->EnergyTimerPeriod));
    }
    // This comes after the refill date is set, so the lower amount is never written while no
    // refill is running.
    progress::GameManager::Instance()->UpdateBlockEnergyAmount(amount, progress::BlockEnergyType::Package,
                                                               "Debug test energy", false, true);
}

void DebugPanelController::FillLayer() {
    // One press asks for the layer at the current height only. Before the model is initialized, or
    // once it is fully completed, the button does nothing.
    if (_tileBuilderModel->IsInitialized() && !_tileBuilderModel->IsFullCompleted()) {
        _debugTileBuilderView->ColorHoleLayerForDebug(_tileBuilderModel->CurrentHeight());
    }
}

// It reaches the device with the next save.
void DebugPanelController::SkipTutorial() {
    // The fields are written straight into the shared record, past the models. StarsCollected is
    // replaced, not raised: a record with 40 stars ends up with 12.
    const auto record = _gameModel->UserProgression();
    record->TutorialStep = 999;
    record->TutorialActive = false;
    record->StarsCollected = 12;
}

}  // namespace brim::devtools
