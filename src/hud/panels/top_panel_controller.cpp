/*
 * Carries the balances to the counters and drives the online economy. Each frame the view's
 * DoUpdate feeds wall-clock time to the economy model, whose ticks and rewards are handled here:
 * rewards go to the game manager or the coins model, and the counters are written anew without
 * what is still in flight. Energy takes a longer path, as writing its number raises AmountShown,
 * and that handler sets the caption from the stored refill date. The date therefore has to be
 * changed before the number is written.
 */
#include "hud/panels/top_panel_controller.h"

#include <algorithm>

#include "engine/core/console.h"
#include "engine/text/number_format.h"
#include "engine/time/clock.h"
#include "frame/text/time_text.h"
#include "hud/gifts/bonus_claims.h"
#include "hud/hud_events.h"
#include "hud/panels/top_panel_contract.h"
#include "hud/rewardflight/rewards_in_flight.h"
#include "progress/economy/economy.h"
#include "progress/economy/game_resources_config.h"
#include "progress/manager/game_manager.h"
#include "progress/models/brimfield_reward.h"
#include "progress/models/game_model.h"
#include "progress/models/resource_models.h"

namespace brim::hud {
namespace {

using enum progress::BrimfieldRewardTypes;

// A counter leaves out what is still flying to it.
double Shown(progress::BrimfieldRewardTypes type, double balance) {
    return RewardsInFlight::Current().Shown(type, balance);
}

}  // namespace

TopPanelController::TopPanelController(
    std::shared_ptr<hud::ITopPanelView> view, std::shared_ptr<hud::ICoinsView> coinsView,
    std::shared_ptr<hud::IStarsView> starsView, std::shared_ptr<hud::IBlockBoxView> energyView,
    std::shared_ptr<progress::IStarsModel> stars, std::shared_ptr<progress::ICoinsModel> coins,
    std::shared_ptr<progress::IPacksModel> packs, std::shared_ptr<progress::IOnlineEconomyModel> onlineEconomy,
    std::shared_ptr<progress::IOfflineEconomyModel> offlineEconomy, std::shared_ptr<progress::IGameModel> gameModel,
    std::shared_ptr<progress::GameManager> gameManager, std::shared_ptr<const progress::GameResourcesConfig> config,
    std::shared_ptr<IViewAudioManager> audio, std::shared_ptr<LatePayments> latePayments)
    : _view(std::move(view)),
      _coinsView(std::move(coinsView)),
      _starsView(std::move(starsView)),
      _energyView(std::move(energyView)),
      _stars(std::move(stars)),
      _coins(std::move(coins)),
      _packs(std::move(packs)),
      _onlineEconomy(std::move(onlineEconomy)),
      _offlineEconomy(std::move(offlineEconomy)),
      _gameModel(std::move(gameModel)),
      _gameManager(std::move(gameManager)),
      _config(std::move(config)),
      _audio(std::move(audio)),
      _latePayments(std::move(latePayments)) {}

void TopPanelController::OnStart() {
    // The numbers are written before the panel is shown, so that it does not open with old ones.
    UpdateResourcesView();
    _view->SetViewAudioManager(_audio);
    _view->SetActive(true);
}

void TopPanelController::OnStop() {
    _view->SetActive(false);
}

void TopPanelController::AddEventHandlers() {
    _gameManager->DoSyncEconomy.Add(this, &TopPanelController::GameManagerOnDoSyncEconomy);
    _stars->StarsChanged.Add(this, &TopPanelController::StarsModelOnStarsChanged);
    _coins->CoinsChanged.Add(this, &TopPanelController::CoinsModelOnCoinsChanged);
    _packs->PacksChanged.Add(this, &TopPanelController::PacksModelOnPacksChanged);
    _view->DoUpdate.Add(this, &TopPanelController::TopPanelViewOnDoUpdate);
    _onlineEconomy->RewardCoins.Add(this, &TopPanelController::OnlineEconomyModelOnCoinsRewarded);
    _onlineEconomy->RewardEnergy.Add(this, &TopPanelController::OnlineEconomyModelOnEnergyRewarded);
    _onlineEconomy->EnergyTimerTick.Add(this, &TopPanelController::OnlineEconomyModelOnEnergyTimerTick);
    _onlineEconomy->HarvestingTimerTick.Add(this, &TopPanelController::OnlineEconomyModelOnHarvestingTimerTick);
    _energyView->AmountShown.Add(this, &TopPanelController::EnergyViewOnAmountShown);
    // What was paid does not matter here, as all the counters are written again.
    _latePayments->Paid.Add(this, [this](const auto&) { UpdateResourcesView(); });
}

void TopPanelController::RemoveEventHandlers() {
    _gameManager->DoSyncEconomy.RemoveAll(this);
    _stars->StarsChanged.RemoveAll(this);
    _coins->CoinsChanged.RemoveAll(this);
    _packs->PacksChanged.RemoveAll(this);
    _view->DoUpdate.RemoveAll(this);
    _onlineEconomy->RewardCoins.RemoveAll(this);
    _onlineEconomy->RewardEnergy.RemoveAll(this);
    _onlineEconomy->EnergyTimerTick.RemoveAll(this);
    _onlineEconomy->HarvestingTimerTick.RemoveAll(this);
    _energyView->AmountShown.RemoveAll(this);
    // The lambda was added under this owner too, so it goes the same way as the methods.
    _latePayments->Paid.RemoveAll(this);
}

void TopPanelController::TopPanelViewOnDoUpdate() {
    // The countdown counts the seconds of the wall clock, which go on while the loop sleeps.
    _onlineEconomy->UpdateEnergy(game_clock::WallDeltaTime());
    _onlineEconomy->UpdateHarvesting(game_clock::WallDeltaTime());
}

void TopPanelController::GameManagerOnDoSyncEconomy() {
    _offlineEconomy->CalculateAddedOfflineGameResources();
    // The dates are read after the offline gains are worked out, so the online timers go on from
    // the dates as that step leaves them.
    _onlineEconomy->SetHarvestingUpdateDate(_gameManager->GetPaidCoins().LastAccumulationCoinsDate);
    _onlineEconomy->SetEnergyUpdateDate(_gameManager->GetBlockEnergy().UpdateDate);
    UpdateResourcesView();
}

void TopPanelController::CoinsModelOnCoinsChanged() {
    _coinsView->SetCoinAmount(Shown(Coins, _coins->CoinsCollected()));
}

void TopPanelController::PacksModelOnPacksChanged() {
    UpdateEnergyView(_packs->PacksCollected());
}

void TopPanelController::StarsModelOnStarsChanged() {
    _starsView->SetAmount(TruncateToInt(Shown(Stars, _stars->StarsCollected())));
    // The harvest rate is asked for again with each change of the stars. This also saves the user
    // data.
    UpdateCoinsPerTimeData();
}

void TopPanelController::OnlineEconomyModelOnEnergyTimerTick(TimeSpan timeToNextEnergy) {
    // The tick brings the time left, while the caption works with a due date that it can keep.
    ShowEnergyCaption(DateTime::Now() + timeToNextEnergy);
}

void TopPanelController::OnlineEconomyModelOnHarvestingTimerTick(TimeSpan timeToCollectCoins) {
    // Below zero the harvest is overdue. That is only logged, and the timer is left as it is.
    if (timeToCollectCoins < TimeSpan()) {
        console::Error("UpdateHarvestingTickTimer : " + frame::TimeSpanUtil::GetFormattedTime(timeToCollectCoins));
    }
}

void TopPanelController::OnlineEconomyModelOnEnergyRewarded(int energy) {
    // A refill stops at the cap, but takes nothing from a balance that gifts have lifted above it.
    const int packs = _packs->PacksCollected();
    // With a cap of 30, 28 packs and a refill of 5 give 30, as 33 is cut to the cap. With 35 packs
    // the upper bound is 35, so the same refill leaves 35.
    const int amount = std::clamp(packs + energy, 0, std::max(packs, _gameModel->MaxEnergyAmount()));
    _gameManager->UpdateBlockEnergyAmount(amount, progress::BlockEnergyType::Package,
                                          progress::TriggeredByBlockEnergy::FreeTimerRewardEnergyTrigger,
                                          /*spendEnergy=*/false, /*isNotify=*/true);
    // Checked after the new amount is written. At the cap an unset date stops the refill; below it
    // the next one is due a full period from now.
    _gameManager->UpdateBlockEnergyTimer(
        IsEnergyEqualOrMoreThenCap() ? DateTime() : DateTime::Now().AddHours(_config->EnergyTimerPeriod));
    // Comes after the new date is stored, since the caption that follows the number reads that
    // date.
    UpdateEnergyView(_packs->PacksCollected());
}

void TopPanelController::OnlineEconomyModelOnCoinsRewarded(double rewardCoins) {
    _coins->AddCoins(rewardCoins, /*notify=*/true);
    UpdateCoinsPerTimeData();

    // The stored date and the running timer both get the time of the next harvest, so that a later
    // sync hands the timer the same date again.
    const auto next = DateTime::Now().AddHours(_config->HarvestingCoinsUpdateUIPeriod);
    _gameManager->GetPaidCoins().LastAccumulationCoinsDate = next;
    _onlineEconomy->SetHarvestingUpdateDate(next);
    OnlineEconomyModelOnHarvestingTimerTick(next - DateTime::Now());
    // UpdateCoinsPerTimeData has already saved, but before the date was moved. This save comes
    // after it.
    _gameModel->SaveUserData();
    DispatchBubblingEvent(CoinsHarvestedEvent());
}

void TopPanelController::UpdateResourcesView() {
    UpdateEnergyView(_packs->PacksCollected());
    UpdateCoinsPerTimeData();
    _coinsView->SetCoinAmount(Shown(Coins, _coins->CoinsCollected()));
    _starsView->SetAmount(TruncateToInt(Shown(Stars, _stars->StarsCollected())));
}

// The caption follows as the number is written.
void TopPanelController::UpdateEnergyView(int updatedEnergyAmount) {
    // Goes by the whole balance, so the refill stops as soon as the cap is reached, even if some
    // of the energy is still flying.
    if (IsEnergyEqualOrMoreThenCap()) {
        _gameManager->UpdateBlockEnergyTimer(DateTime());
    }
    _energyView->SetAmount(TruncateToInt(Shown(Packs, updatedEnergyAmount)));
}

// The next tick is up to a second away, and until then the caption would be blank or still say "Full".
void TopPanelController::EnergyViewOnAmountShown(int) {
    // Only the stored date is passed on. ShowEnergyCaption works out the shown number for itself.
    ShowEnergyCaption(_gameManager->GetBlockEnergy().UpdateDate);
}

// The caption speaks of the number above it, which leaves out the energy still flying in. A prize that fills the
// balance stops the refill while its flight is still on the way: until the number reaches the cap, the caption goes
// on counting to the refill that it was counting to.
void TopPanelController::ShowEnergyCaption(DateTime refillDue) {
    // Take a cap of 30, 29 packs and a prize of 5: the balance is 34, but with 5 in flight the
    // number is 29 and the countdown stays. Once they land the number is 34 and the caption says
    // "Full".
    if (TruncateToInt(Shown(Packs, _packs->PacksCollected())) >= _gameModel->MaxEnergyAmount()) {
        _countingTo = DateTime();
        _energyView->SetTimeValue(FullTimerLabel);
        return;
    }
    // Below the cap the given date is the running refill's and replaces the one kept. At the cap
    // the stored date has been cleared, so taking it would blank the caption during a flight.
    if (!IsEnergyEqualOrMoreThenCap()) {
        _countingTo = refillDue;
    }
    if (_countingTo.IsUnset()) {
        _energyView->SetTimeValue({});  // No refill is running: nothing to count down.
    } else {
        // A refill that is already due reads as zero, not as a negative time.
        _energyView->UpdateNextEnergyTimer(std::max(_countingTo - DateTime::Now(), TimeSpan()));
    }
}

void TopPanelController::UpdateCoinsPerTimeData() {
    const double rate = _onlineEconomy->CalculateRewardCoinsPerPeriod();
    // The counter speaks of an hour, however often the harvest is paid out.
    const float periodHours = _config->HarvestingCoinsUpdateUIPeriod;
    // A rate of 10 for a period of 0.5 hours shows as 20. A period of zero or less would spoil the
    // division, so the rate is then shown as it is.
    _coinsView->SetCoinPerMin(periodHours > 0 ? rate / periodHours : rate);
    // The saved figure is the rate per period, not the hourly one on the counter.
    _gameManager->GetPaidCoins().CoinsPerMin = rate;
    _gameModel->SaveUserData();
}

bool TopPanelController::IsEnergyEqualOrMoreThenCap() const {
    // Counts energy that is still in flight, unlike the test at the top of ShowEnergyCaption,
    // which goes by the number on show.
    return _packs->PacksCollected() >= _gameModel->MaxEnergyAmount();
}

}  // namespace brim::hud
