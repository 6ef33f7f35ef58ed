#include "progress/economy/economy_models.h"

#include "engine/text/number_format.h"
#include "engine/time/pacing.h"
#include "progress/manager/game_manager.h"

namespace brim::progress {

namespace {

constexpr int kMostOfflineRefills = 101;
constexpr int kMostOfflineHarvests = 21;

// To the millisecond, so that a sixtieth of an hour in single precision is exactly a minute.
TimeSpan PeriodOf(float hours) {
    return TimeSpan::FromMilliseconds(std::round(TimeSpan::FromHours(hours).TotalMilliseconds()));
}

// While the game sleeps between frames, a payout still comes on time.
void WakeAt(DateTime date) {
    if (const auto left = date - DateTime::Now(); left > TimeSpan()) {
        pacing::WakeIn(left);
    }
}

}  // namespace

OnlineEconomyModel::OnlineEconomyModel(std::shared_ptr<const GameResourcesConfig> gameResourcesConfig,
                                       std::shared_ptr<IPacksModel> packsModel, std::shared_ptr<IGameModel> gameModel)
    : _gameResourcesConfig(std::move(gameResourcesConfig)),
      _packsModel(std::move(packsModel)),
      _gameModel(std::move(gameModel)) {}

void OnlineEconomyModel::Inizialize(DateTime harvestingDate, DateTime energyDate) {
    _harvestingNextPayOutDate = harvestingDate;
    _energyNextPayOutDate = energyDate;
}

void OnlineEconomyModel::SetEnergyUpdateDate(DateTime date) {
    _energyNextPayOutDate = date;
    _gameModel->UserProgression()->GameWealth.BlockEnergy.UpdateDate = date;
    _gameModel->SaveUserData();
}

double OnlineEconomyModel::GetHarvestedCoinsAmountPerPeriod(bool withAd) const {
    if (!GameManager::Instance()) {
        return 0;
    }
    const auto& config = *_gameResourcesConfig;
    const double coins = _harvestingAmount * config.CoinRateMultiplier / config.HarvestingCoinsPeriod *
                         config.HarvestingCoinsUpdateUIPeriod;
    return withAd ? coins * static_cast<double>(config.CollectCoinsRVMultiplier) : coins;
}

double OnlineEconomyModel::CalculateRewardCoinsPerPeriod() const {
    return GetHarvestedCoinsAmountPerPeriod(false) + _gameResourcesConfig->StartCoinsPerPeriod;
}

void OnlineEconomyModel::UpdateHarvesting(float) {
    if (DateTime::Now() >= _harvestingNextPayOutDate) {
        CollectHarvestedCoins(false);
    }
    WakeAt(_harvestingNextPayOutDate);
}

void OnlineEconomyModel::UpdateEnergy(float deltaTime) {
    if (!_energyNextPayOutDate.IsUnset() && _energyNextPayOutDate <= DateTime::Now()) {
        RewardEnergy(_gameModel->EnergyPerDuration());
        _energyNextPayOutDate = DateTime::Now() + PeriodOf(_gameResourcesConfig->EnergyTimerPeriod);
    }
    WakeAt(_energyNextPayOutDate);
    CountDownToRefill(deltaTime);
}

void OnlineEconomyModel::CountDownToRefill(float deltaTime) {
    _oneSecEnergyTimerCurrent += deltaTime;
    if (_oneSecEnergyTimerCurrent < TIMER_TICK_STEP) {
        pacing::WakeIn(TimeSpan::FromSeconds(TIMER_TICK_STEP - _oneSecEnergyTimerCurrent));
        return;
    }
    const auto left = _energyNextPayOutDate - DateTime::Now();
    if (left < TimeSpan() && _packsModel->PacksCollected() < _gameModel->MaxEnergyAmount()) {
        // Short of packs with no refill running, as on a first launch: the player starts full, and analytics hear
        // of it as of any free energy.
        FillToCap();
        return;
    }
    EnergyTimerTick(left);
    _oneSecEnergyTimerCurrent -= TIMER_TICK_STEP;
}

void OnlineEconomyModel::FillToCap() {
    const int cap = _gameModel->MaxEnergyAmount();
    if (const auto manager = GameManager::Instance()) {
        manager->UpdateBlockEnergyAmount(cap, BlockEnergyType::Package,
                                         TriggeredByBlockEnergy::FreeTimerRewardEnergyTrigger, false, true);
    } else {
        _packsModel->UpdatePacks(cap, true);
    }
}

OfflineEconomyModel::OfflineEconomyModel(std::shared_ptr<const GameResourcesConfig> gameResourcesConfig,
                                         std::shared_ptr<IGameModel> gameModel, std::shared_ptr<ICoinsModel> coinsModel,
                                         std::shared_ptr<IPacksModel> packsModel)
    : _gameResourcesConfig(std::move(gameResourcesConfig)),
      _gameModel(std::move(gameModel)),
      _coinsModel(std::move(coinsModel)),
      _packsModel(std::move(packsModel)) {}

void OfflineEconomyModel::CalculateAddedOfflineGameResources() {
    CatchUpEnergy();
    CatchUpCoins();
}

void OfflineEconomyModel::CatchUpEnergy() {
    auto& energy = _gameModel->UserProgression()->GameWealth.BlockEnergy;
    const int refills = AdvanceDueDate(energy.UpdateDate, _gameResourcesConfig->EnergyTimerPeriod, kMostOfflineRefills);
    if (refills > 0) {
        // Gifts can take the packs above the cap, and those stay.
        const int packs = _packsModel->PacksCollected();
        const int cap = _gameModel->MaxEnergyAmount();
        const int after = packs >= cap ? packs : std::min(packs + refills * _gameModel->EnergyPerDuration(), cap);
        // Analytics hear of the packs earned away as of any other change of energy, once the game manager is
        // there to tell them.
        const auto manager = GameManager::Instance();
        if (manager && after != packs) {
            manager->UpdateBlockEnergyAmount(after, BlockEnergyType::Package,
                                             TriggeredByBlockEnergy::OfflineUpdateEnergyTrigger, false, true);
        } else {
            _packsModel->UpdatePacks(after, true);
        }
    }
}

void OfflineEconomyModel::CatchUpCoins() {
    auto& coins = _gameModel->UserProgression()->GameWealth.PaidCoins;
    const float period = _gameResourcesConfig->HarvestingCoinsUpdateUIPeriod;

    // So far ahead, the date stems from an older harvest scheme or from a clock that was put back.
    if (coins.LastAccumulationCoinsDate > DateTime::Now().AddHours(1 / period)) {
        coins.LastAccumulationCoinsDate = DateTime::Now();
        _gameModel->SaveUserData();
        return;
    }
    const int harvests = AdvanceDueDate(coins.LastAccumulationCoinsDate, period, kMostOfflineHarvests);
    if (harvests > 0) {
        _coinsModel->AddCoins(
            TruncateToInt(coins.CoinsPerMin * harvests * _gameResourcesConfig->OfflinePaidCoinsMultiplier), true);
    }
}

// Moves a date that has passed on by whole periods, and gives their number. At the limit it stays in the past,
// and the running timer pays once more.
int OfflineEconomyModel::AdvanceDueDate(DateTime& due, float periodHours, int mostPeriods) {
    const auto now = DateTime::Now();
    if (due.IsUnset() || due > now) {
        return 0;
    }
    int periods = 0;
    for (; due < now && periods < mostPeriods; ++periods) {
        due = due + PeriodOf(periodHours);
    }
    due = due.WithKind(now.Kind());
    _gameModel->SaveUserData();
    return periods;
}

}  // namespace brim::progress
