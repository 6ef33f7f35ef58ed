/*
 * Declares the controller that links the top panel's views to the balances and the economy models.
 * Its handlers fall into two groups: some only bring a changed balance to its counter, while
 * others, for rewards and syncs, change the stored state first and then refresh the counters. They
 * are tied to their events in AddEventHandlers and released in RemoveEventHandlers, and between
 * the two the view's frame event keeps the economy's timers moving.
 */
#pragma once

#include "engine/time/date_time.h"
#include "engine/time/time_span.h"
#include "frame/controllers/controller.h"

namespace brim::hud {
class IBlockBoxView;
class ICoinsView;
class IStarsView;
class ITopPanelView;
}  // namespace brim::hud

namespace brim::progress {
class GameManager;
class ICoinsModel;
class IGameModel;
class IOfflineEconomyModel;
class IOnlineEconomyModel;
class IPacksModel;
class IStarsModel;
struct GameResourcesConfig;
}  // namespace brim::progress

namespace brim::hud {

class IViewAudioManager;
class LatePayments;

// Keeps the three counters in step with the balances. It is also the economy's clock: energy refills and coins are
// harvested exactly while a top panel runs.
class TopPanelController final : public frame::ControllerBase {
public:
    // The energy counter's caption at the cap.
    static constexpr auto FullTimerLabel = "Full";

    TopPanelController(std::shared_ptr<hud::ITopPanelView> view, std::shared_ptr<hud::ICoinsView> coinsView,
                       std::shared_ptr<hud::IStarsView> starsView, std::shared_ptr<hud::IBlockBoxView> energyView,
                       std::shared_ptr<progress::IStarsModel> stars, std::shared_ptr<progress::ICoinsModel> coins,
                       std::shared_ptr<progress::IPacksModel> packs,
                       std::shared_ptr<progress::IOnlineEconomyModel> onlineEconomy,
                       std::shared_ptr<progress::IOfflineEconomyModel> offlineEconomy,
                       std::shared_ptr<progress::IGameModel> gameModel,
                       std::shared_ptr<progress::GameManager> gameManager,
                       std::shared_ptr<const progress::GameResourcesConfig> config,
                       std::shared_ptr<IViewAudioManager> audio, std::shared_ptr<LatePayments> latePayments);

protected:
    void OnStart() override;
    void OnStop() override;
    void AddEventHandlers() override;
    // Has to match AddEventHandlers event for event. The models are shared and can outlive this
    // controller, so a handler left behind would be called on a dead object.
    void RemoveEventHandlers() override;

private:
    // The only place here that moves the energy and harvest timers on, so both stand still when
    // the view stops raising DoUpdate.
    void TopPanelViewOnDoUpdate();
    void GameManagerOnDoSyncEconomy();
    void CoinsModelOnCoinsChanged();
    void PacksModelOnPacksChanged();
    void StarsModelOnStarsChanged();
    void OnlineEconomyModelOnEnergyTimerTick(TimeSpan timeToNextEnergy);
    void OnlineEconomyModelOnHarvestingTimerTick(TimeSpan timeToCollectCoins);
    void OnlineEconomyModelOnEnergyRewarded(int energy);
    // Pays the coins, sets the date of the next harvest, saves, and last of all tells the parents
    // by a bubbling event, which they thus get with the new state in place.
    void OnlineEconomyModelOnCoinsRewarded(double rewardCoins);
    void EnergyViewOnAmountShown(int shown);

    // More than a redraw: it also stores the harvest rate, saves the user data and, at the cap,
    // clears the refill date.
    void UpdateResourcesView();
    void UpdateEnergyView(int updatedEnergyAmount);
    // Takes the time at which the refill is due, which may be unset when none is running.
    void ShowEnergyCaption(DateTime refillDue);
    void UpdateCoinsPerTimeData();
    bool IsEnergyEqualOrMoreThenCap() const;

    const std::shared_ptr<hud::ITopPanelView> _view;
    const std::shared_ptr<hud::ICoinsView> _coinsView;
    const std::shared_ptr<hud::IStarsView> _starsView;
    const std::shared_ptr<hud::IBlockBoxView> _energyView;
    const std::shared_ptr<progress::IStarsModel> _stars;
    const std::shared_ptr<progress::ICoinsModel> _coins;
    const std::shared_ptr<progress::IPacksModel> _packs;
    const std::shared_ptr<progress::IOnlineEconomyModel> _onlineEconomy;
    const std::shared_ptr<progress::IOfflineEconomyModel> _offlineEconomy;
    const std::shared_ptr<progress::IGameModel> _gameModel;
    const std::shared_ptr<progress::GameManager> _gameManager;
    const std::shared_ptr<const progress::GameResourcesConfig> _config;
    const std::shared_ptr<IViewAudioManager> _audio;
    const std::shared_ptr<LatePayments> _latePayments;
    // Changed only by ShowEnergyCaption. It can differ from the stored refill date while a prize
    // that filled the balance is still in flight.
    DateTime _countingTo;  // The refill that the energy caption counts down to, if any.
};

}  // namespace brim::hud
