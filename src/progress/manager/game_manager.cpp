/*
 * Keeps the parts of the player's record that the main game scene changes directly, and decides
 * when that record is saved. Awake publishes the manager for Instance, and Activate then rebuilds
 * the map states and equips a new player. Its setters change the record first and then ask the
 * data service to save, while pausing, quitting and destruction also flush. Nothing of the record
 * is cached here: Record fetches it on each use.
 */
#include "progress/manager/game_manager.h"

#include "core/game_data.h"
#include "engine/core/per_run.h"
#include "progress/economy/game_resources_config.h"
#include "progress/models/resource_models.h"
#include "progress/store/progress_data_service.h"

namespace brim::progress {

namespace {

// A weak pointer, so this lookup does not keep a manager alive after its scene has gone; Instance
// then gives null.
std::weak_ptr<GameManager>& LiveInstance() {
    return PerRun<std::weak_ptr<GameManager>>();
}

}  // namespace

GameManager::GameManager(std::shared_ptr<IPacksModel> packsModel, std::shared_ptr<ICoinsModel> coinsModel,
                         std::shared_ptr<IStarsModel> starsModel,
                         std::shared_ptr<ILocalPlayerProgressDataService> playerProgressDataService,
                         std::shared_ptr<const GameResourcesConfig> gameResourcesConfig,
                         std::shared_ptr<const core::GameData> gameData)
    : _packsModel(std::move(packsModel)),
      _coinsModel(std::move(coinsModel)),
      _starsModel(std::move(starsModel)),
      _playerProgressDataService(std::move(playerProgressDataService)),
      _gameResourcesConfig(std::move(gameResourcesConfig)),
      _gameData(std::move(gameData)) {}

std::shared_ptr<GameManager> GameManager::Instance() {
    return LiveInstance().lock();
}

void GameManager::Activate() {
    auto& worlds = Record().WorldsPersistence;
    // The unlock flags are derived data and are built anew from the star count. Completed maps are
    // listed elsewhere in the record and survive this.
    worlds.ClearWorlds();
    for (const auto& map : _gameData->maps) {
        // Reaching the threshold is enough: a map asking for 18 stars is locked at 17 and open at
        // 18.
        worlds.AddWorld({map.id, _starsModel->StarsCollected() >= map.unlockStars, map.unlockStars});
    }
    if (Record().GameWealth.IsFirstRun()) {
        // Puts the first payout one update period ahead, a minute with the default settings.
        UpdateLastAccumulationCoinsDate(DateTime::Now().AddHours(_gameResourcesConfig->HarvestingCoinsUpdateUIPeriod));
        // Sets the balance outright and notifies, so that listeners learn of the starting amount.
        _coinsModel->UpdateCoins(_gameResourcesConfig->StartCoinsForNewUsers, true);
    }
}

void GameManager::SaveUserData() {
    _playerProgressDataService->SaveProgress();
}

int GameManager::GetCoinsRVCounter(const std::string& mapId) const {
    return VideosOf(mapId).CoinsRVCounter;
}

DateTime GameManager::GetNextRVCoinsDate(const std::string& mapId) const {
    return VideosOf(mapId).NextCoinsRVDate;
}

void GameManager::UpdateCoinsRVCounter(int coinsRVCounter, const std::string& mapId) {
    EditVideosOf(mapId).CoinsRVCounter = coinsRVCounter;
    SaveUserData();
}

void GameManager::UpdateNextCoinsRVDate(DateTime nextCoinsRVDate, const std::string& mapId) {
    EditVideosOf(mapId).NextCoinsRVDate = nextCoinsRVDate;
    // Resets the count and saves, which covers the date written just above; the date must
    // therefore be set first.
    UpdateCoinsRVCounter(0, mapId);
}

bool GameManager::IsCoinsRVAvailable(const std::string& mapId) const {
    // The date itself already counts as reached.
    return GetNextRVCoinsDate(mapId) <= DateTime::Now();
}

int GameManager::GetEnergyRVCounter(const std::string& mapId) const {
    return VideosOf(mapId).EnergyRVCounter;
}

DateTime GameManager::GetNextRVEnergyDate(const std::string& mapId) const {
    return VideosOf(mapId).NextEnergyRVDate;
}

void GameManager::UpdateEnergyRVCounter(int energyRVCounter, const std::string& mapId) {
    EditVideosOf(mapId).EnergyRVCounter = energyRVCounter;
    SaveUserData();
}

void GameManager::UpdateNextEnergyRVDate(DateTime nextEnergyRVDate, const std::string& mapId) {
    EditVideosOf(mapId).NextEnergyRVDate = nextEnergyRVDate;
    // The same order as for coins: the reset's save also stores the new date.
    UpdateEnergyRVCounter(0, mapId);
}

bool GameManager::IsEnergyRvAvailable(const std::string& mapId) const {
    return GetNextRVEnergyDate(mapId) <= DateTime::Now();
}

bool GameManager::NeedToShowRateUsPopup() const {
    // Asks from 18 stars on, until SaveRateUsStatus has marked the popup as shown.
    return !Record().RateUsAppeared && _starsModel->StarsCollected() >= RATE_US_POPUP_STARS_TRIGGER_COUNT;
}

void GameManager::SaveRateUsStatus() {
    Record().RateUsAppeared = true;
    SaveUserData();
}

bool GameManager::GetIsNotifyMe() const {
    return Record().IsNotifyMe;
}

void GameManager::UpdateIsNotifyMe(bool isNotify) {
    Record().IsNotifyMe = isNotify;
    SaveUserData();
}

PaidCoins& GameManager::GetPaidCoins() const {
    return Record().GameWealth.PaidCoins;
}

BlockEnergy& GameManager::GetBlockEnergy() const {
    return Record().GameWealth.BlockEnergy;
}

void GameManager::UpdateLastAccumulationCoinsDate(DateTime date) {
    GetPaidCoins().LastAccumulationCoinsDate = date;
    SaveUserData();
}

void GameManager::UpdateBlockEnergyTimer(DateTime nextUpdateTime) {
    GetBlockEnergy().UpdateDate = nextUpdateTime;
    SaveUserData();
}

void GameManager::UpdateBlockEnergyAmount(int amount, BlockEnergyType blockEnergyType, const std::string& triggeredBy,
                                          bool spendEnergy, bool isNotify) {
    // Taken before the balance is overwritten, or the difference would be zero. The sign comes
    // from `spendEnergy` alone: going from 5 to 3 gives 2, reported as -2 when spending.
    const int change = std::abs(_packsModel->PacksCollected() - amount);
    _packsModel->UpdatePacks(amount, isNotify);
    if (!triggeredBy.empty()) {
        // Raised after the update, so a listener that reads the balance finds the new one.
        UpdatedEnergyAmount(NameOf(blockEnergyType), triggeredBy, spendEnergy ? -change : change);
    }
}

void GameManager::Awake() {
    // If another manager wakes later, it takes this one's place.
    LiveInstance() = Shared(this);
}

void GameManager::OnDestroy() {
    SaveAtOnce();
}

void GameManager::OnApplicationFocus(bool hasFocus) {
    if (!hasFocus) {
        // Losing focus asks for the usual save without forcing it out; a pause or quit does force
        // it.
        SaveUserData();
    }
}

void GameManager::OnApplicationPause(bool paused) {
    // Stores the new state and keeps the old one, so that a resume counts only after a real pause.
    // An initial call with false finds false and raises nothing.
    const bool didPause = std::exchange(_didPause, paused);
    if (paused) {
        SaveAtOnce();
    } else if (didPause) {
        DoSyncEconomy();
    }
}

void GameManager::OnApplicationQuit() {
    SaveAtOnce();
}

PlayerProgressData& GameManager::Record() const {
    // Looked up every time because the service may swap the record; a kept reference would go on
    // pointing at the old one.
    return *_playerProgressDataService->ProgressData();
}

// Returns a copy, and defaults for a map without an entry, so merely reading adds nothing to the
// record.
RewardVideoData GameManager::VideosOf(const std::string& mapId) const {
    const auto& all = Record().RewardVideoDates;
    const auto found = std::ranges::find(all, mapId, &RewardVideoData::MapId);
    return found != all.end() ? *found : RewardVideoData{};
}

// Adds the entry on first use. The callers write through the reference within one statement,
// before another entry can be added.
RewardVideoData& GameManager::EditVideosOf(const std::string& mapId) {
    auto& all = Record().RewardVideoDates;
    const auto found = std::ranges::find(all, mapId, &RewardVideoData::MapId);
    return found != all.end() ? *found : all.emplace_back(RewardVideoData{.MapId = mapId});
}

// There may be no further frame to end the usual wait.
void GameManager::SaveAtOnce() {
    // The save request has to come before the flush, which is there to cut its wait short.
    SaveUserData();
    _playerProgressDataService->FlushProgress();
}

}  // namespace brim::progress
