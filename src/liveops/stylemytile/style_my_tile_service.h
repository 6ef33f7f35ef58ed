/*
 * Splits the feature's state between a service that calculates and a model that stores. The
 * service holds the loaded list and an active flag, both set by Initialize, and takes stars, map
 * states and tile states from other models. Gift counters reach it through ISmtProgressModel,
 * which the second class implements over the player's saved record. Callers should check IsActive
 * first, since the queries about maps, tiles and progress throw while the feature is off.
 */
#pragma once

#include "core/game_data.h"
#include "liveops/stylemytile/style_my_tile_contract.h"
#include "net/account/game_session.h"
#include "progress/models/game_model.h"
#include "progress/models/resource_models.h"
#include "progress/store/progress_data_service.h"

namespace brim::liveops {

// Answers from the shipped list of tiles and the saved progress, afresh at every call. A map of the list counts as
// completed once it is unlocked and one of its listed tiles has been opened.
class StyleMyTileService final : public Object, public IStyleMyTileService {
public:
    static constexpr auto FilePath = "StyleMyTile/StyleMyTile";

    StyleMyTileService(std::shared_ptr<progress::IStarsModel> starsModel,
                       std::shared_ptr<progress::IGameModel> gameModel,
                       std::shared_ptr<ISmtProgressModel> smtProgressModel,
                       std::shared_ptr<const core::GameData> gameData, std::shared_ptr<net::GameSession> gameSession)
        : _starsModel(std::move(starsModel)),
          _gameModel(std::move(gameModel)),
          _smtProgressModel(std::move(smtProgressModel)),
          _gameData(std::move(gameData)),
          _gameSession(std::move(gameSession)) {}

    Task<> Initialize(std::stop_token stopToken) override;

    bool IsActive() const override { return _isActive; }
    // True when no listed map is left uncompleted, which asks for an opened tile on each and not
    // just for unlocked maps.
    bool IsAllMapsUnlocked() override { return !GetNearestUncompletedMap(); }
    SmtProgress GetProgress() override;

    // A map listed without tiles counts as not being on the list, so GetMapsState leaves it out
    // too.
    bool IsOnMap(const std::string& mapId) override { return !DataOf(mapId).tiles.empty(); }
    bool IsOnTile(progress::Coords2D coords, const std::string& mapId) override {
        return GetTile(coords, mapId).has_value();
    }
    std::vector<SmtTileData> GetTiles(const std::string& mapId) override;
    std::optional<SmtTileData> GetTile(progress::Coords2D coords, const std::string& mapId) override;
    std::optional<progress::WorldState> GetNearestUncompletedMap() override;

    std::vector<SmtProgressReward> GetAllProgressGifts() override;
    std::vector<SmtProgressReward> GetAvailableProgressGifts() override;
    int GetCollectedGifts() override;

private:
    // Throws FeatureNotActiveException unless Initialize has found the feature active; it must
    // come before any use of _data.
    void RequireActive() const;
    // Empty for a map that is not listed.
    const SmtMapData& DataOf(const std::string& mapId) const;
    // Keeps the order of the game data's maps. That order gives the nearest uncompleted map as the
    // first match and the last completed one as the final match.
    std::vector<progress::WorldState> GetMapsState();
    bool IsCompleted(const progress::WorldState& map);
    std::optional<progress::WorldState> GetLastCompletedMap();
    std::optional<progress::WorldState> GetProgressMap();

    const std::shared_ptr<progress::IStarsModel> _starsModel;
    const std::shared_ptr<progress::IGameModel> _gameModel;
    const std::shared_ptr<ISmtProgressModel> _smtProgressModel;
    const std::shared_ptr<const core::GameData> _gameData;
    const std::shared_ptr<net::GameSession> _gameSession;
    // Empty before Initialize and after a failed load.
    std::optional<StyleMyTileData> _data;
    bool _isActive = false;
};

// Keeps the counters in the player's record.
class SmtProgressModel final : public Object, public ISmtProgressModel {
public:
    explicit SmtProgressModel(std::shared_ptr<progress::ILocalPlayerProgressDataService> playerProgressDataService)
        : _playerProgressDataService(std::move(playerProgressDataService)) {}

    int GetCollectedGifts(const std::string& mapId) const override;
    void IncreaseCollectedGifts(const std::string& mapId, bool notify) override;
    bool IsMapReadyTriggered(const std::string& mapId) const override;
    void SetMapReadyTriggered(const std::string& mapId) override { Saved().MapReadyTriggered[mapId] = true; }
    // Hands out a copy, so a caller can walk through it while TakeTileReward removes entries from
    // the record.
    std::vector<progress::SmtOwedTile> GetOwedTileRewards() const override { return Saved().OwedTileRewards; }
    void OweTileReward(const progress::SmtOwedTile& tile) override;
    // True means that the prize is due and already recorded as paid, so the caller has to hand it
    // out.
    bool TakeTileReward(const progress::SmtOwedTile& tile) override;

private:
    // Looks the record up at each call and keeps no reference, so a record object that gets
    // replaced is followed. It is const yet gives write access, as the data belongs to the data
    // service and not to this object.
    progress::SmtProgressData& Saved() const { return _playerProgressDataService->ProgressData()->SmtProgressData; }

    const std::shared_ptr<progress::ILocalPlayerProgressDataService> _playerProgressDataService;
};

}  // namespace brim::liveops
