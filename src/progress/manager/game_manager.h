#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "progress/record/game_wealth.h"

namespace brim::core {
struct GameData;
}  // namespace brim::core

namespace brim::progress {

class ICoinsModel;
class ILocalPlayerProgressDataService;
class IPacksModel;
class IStarsModel;
struct GameResourcesConfig;
struct PlayerProgressData;
struct RewardVideoData;

class IGameManager {
public:
    virtual ~IGameManager() = default;

    virtual bool IsEnergyRvAvailable(const std::string& mapId) const = 0;

    // The game has come back from a pause.
    Event<> DoSyncEconomy;
};

// What the main game needs beside the models: which maps the stars unlock, a new player's coins, the rewarded-video
// counters, and saving when the game is left. It is bound under its own name too, so it can be injected.
class GameManager : public Component, public IGameManager {
public:
    static constexpr int RATE_US_POPUP_STARS_TRIGGER_COUNT = 18;

    GameManager(std::shared_ptr<IPacksModel> packsModel, std::shared_ptr<ICoinsModel> coinsModel,
                std::shared_ptr<IStarsModel> starsModel,
                std::shared_ptr<ILocalPlayerProgressDataService> playerProgressDataService,
                std::shared_ptr<const GameResourcesConfig> gameResourcesConfig,
                std::shared_ptr<const core::GameData> gameData);

    // Null while there is none.
    static std::shared_ptr<GameManager> Instance();

    // Rebuilds the map states from the stars and sets up a first run. For each start of the main game scene.
    void Activate();
    void StartGame() { Activate(); }
    void SaveUserData();
    void SyncOfflineEconomic() { DoSyncEconomy(); }

    // Setting the date from which videos are offered again also starts their count afresh.
    int GetCoinsRVCounter(const std::string& mapId) const;
    DateTime GetNextRVCoinsDate(const std::string& mapId) const;
    void UpdateCoinsRVCounter(int coinsRVCounter, const std::string& mapId);
    void UpdateNextCoinsRVDate(DateTime nextCoinsRVDate, const std::string& mapId);
    void ResetCoinsCounter(const std::string& mapId) { UpdateCoinsRVCounter(0, mapId); }
    bool IsCoinsRVAvailable(const std::string& mapId) const;

    int GetEnergyRVCounter(const std::string& mapId) const;
    DateTime GetNextRVEnergyDate(const std::string& mapId) const;
    void UpdateEnergyRVCounter(int energyRVCounter, const std::string& mapId);
    void UpdateNextEnergyRVDate(DateTime nextEnergyRVDate, const std::string& mapId);
    bool IsEnergyRvAvailable(const std::string& mapId) const override;

    bool NeedToShowRateUsPopup() const;
    void SaveRateUsStatus();
    bool GetIsNotifyMe() const;
    void UpdateIsNotifyMe(bool isNotify);

    // The record's own: do not keep them.
    PaidCoins& GetPaidCoins() const;
    BlockEnergy& GetBlockEnergy() const;

    // These change the record only; the running timers keep their own dates.
    void UpdateLastAccumulationCoinsDate(DateTime date);
    void UpdateBlockEnergyTimer(DateTime nextUpdateTime);

    // The amount is the new balance. The change is reported unless `triggeredBy` is empty.
    void UpdateBlockEnergyAmount(int amount, BlockEnergyType blockEnergyType, const std::string& triggeredBy,
                                 bool spendEnergy, bool isNotify);

    // The kind of energy, what changed it, and by how much.
    Event<const std::string&, const std::string&, int> UpdatedEnergyAmount;

protected:
    void Awake() override;
    void OnDestroy() override;
    void OnApplicationFocus(bool hasFocus) override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

private:
    PlayerProgressData& Record() const;
    RewardVideoData VideosOf(const std::string& mapId) const;
    RewardVideoData& EditVideosOf(const std::string& mapId);
    void SaveAtOnce();

    std::shared_ptr<IPacksModel> _packsModel;
    std::shared_ptr<ICoinsModel> _coinsModel;
    std::shared_ptr<IStarsModel> _starsModel;
    std::shared_ptr<ILocalPlayerProgressDataService> _playerProgressDataService;
    std::shared_ptr<const GameResourcesConfig> _gameResourcesConfig;
    std::shared_ptr<const core::GameData> _gameData;
    bool _didPause = false;
};

}  // namespace brim::progress
