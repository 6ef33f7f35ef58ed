/*
 * Answers questions about maps, tiles, worlds and the tutorial from two sources: level pointers
 * kept here, and the player's record, reached through the data service. The inline methods get the
 * record from UserProgression() and change it in place, in memory. They do not call
 * SaveUserData(), so a caller that wants such a change kept has to do so. The current map is set
 * from outside, its description and its level by separate calls.
 */
#pragma once

#include "core/game_data.h"
#include "engine/core/object.h"
#include "progress/economy/game_resources_config.h"
#include "progress/models/game_model.h"
#include "progress/store/progress_data_service.h"

namespace brim::progress {

// Holds the level of the current and of the last unlocked map. All else it reads from the record at each call.
class GameModel : public Object, public IGameModel {
    using Description = std::shared_ptr<const core::MapDescription>;
    using Level = std::shared_ptr<const core::MapData>;

public:
    GameModel(std::shared_ptr<const core::GameData> gameData, std::shared_ptr<const core::WorldsData> worldsData,
              std::shared_ptr<const GameResourcesConfig> gameResourcesConfig,
              std::shared_ptr<ILocalPlayerProgressDataService> playerProgressDataService);

    // Const protects only this object's own members: the record comes back mutable, so even a
    // holder of a const model can change the player's progress through it.
    std::shared_ptr<PlayerProgressData> UserProgression() const override {
        return _playerProgressDataService->ProgressData();
    }
    void SaveUserData() override { _playerProgressDataService->SaveProgress(); }

    Description CurrentMapDescription() const override { return _currentMapDescription; }
    // Leaves _currentMapData alone. Whoever changes the map calls SetCurrentMapData() too, and
    // between the two calls the description and the level can belong to different maps.
    void SetCurrentMapDescription(Description description) override { _currentMapDescription = std::move(description); }
    Level CurrentMapData() const override { return _currentMapData; }
    void SetCurrentMapData(Level map) override { _currentMapData = std::move(map); }

    void InitLastUnlockedMap() override;
    Description LastUnlockedMapDescription() const override;
    // Falls back to the current level while no unlocked one is held. The result is null when
    // neither is set, so the fallback does not spare callers a null check.
    Level LastUnlockedMapData() const override { return _lastUnlockedMapData ? _lastUnlockedMapData : _currentMapData; }

    // The last unlocked map's place in the map list, or -1.
    int LastMapPlayedIndex() const;

    std::shared_ptr<const core::TileMapData> GetCurrentMapTileData(Coords2D coords) const override;
    std::shared_ptr<const core::TileMapData> GetTileMapData(const std::string& mapId, int xCoord,
                                                            int zCoord) const override;

    using IGameModel::GetTileState;
    std::shared_ptr<TileState> GetTileState(const std::string& mapId, Coords2D coords) override;
    std::shared_ptr<TileState> GetCurrentMapTileState(Coords2D coords) override;
    std::vector<std::shared_ptr<TileState>> GetTileStates(const std::string& mapId) const override;
    bool IsTileBoughByEnergy(Coords2D levelPlacement) override;
    void SaveTile(const std::shared_ptr<TileState>& tileState) override;

    WorldState GetWorldState(const core::MapDescription& mapDescription) override;
    void SaveWorldState(const WorldState& worldState) override;
    WorldState LastAvailableWorldState() const override;
    int GetLastAvailableMapIndex() const override;
    std::string FirstUncompletedMapId() const override;

    std::string LastMapPlayedId() const override { return UserProgression()->LastMapPlayed; }
    void OverrideLastPlayedMapId(const std::string& mapId) override { UserProgression()->LastMapPlayed = mapId; }
    // Appends without a search: adding one id twice leaves two entries, so the list's size counts
    // calls and not distinct maps.
    void AddCompletedMap(const std::string& mapId) override { UserProgression()->CompletedWorlds.push_back(mapId); }
    bool IsCompletedMap(const std::string& mapId) const override;

    int MaxEnergyAmount() const override;
    int EnergyPerDuration() const override;

    // True for a new record, whose TutorialActive starts as true, until something clears it.
    bool IsTutorialActive() const override { return UserProgression()->TutorialActive; }
    bool IsTutorialMapCompleted(const std::string& tutorialName) override;

    int GetAllOpenedTiles() const override;
    int GetAllOpenedTilesWithStars(int numberOfStars) const override;
    int GetCurrentMapBoughtTilesAmount() const override;
    // The count itself serves as the index: 0 with no tile opened, 4 with four.
    int GetBoughtTileIndexInCurrentMap() const override { return GetAllOpenedTiles(); }
    int GetCurrentTileDecorationCostIndex() const override;
    bool NeedToShowCompletedTileAD() override;

private:
    int CountTiles(const std::function<bool(const TileState&)>& counts) const;
    std::vector<WorldState> UnlockedWorlds() const;
    int IndexInMapList(const std::string& mapId) const;

    std::shared_ptr<const core::GameData> _gameData;
    std::shared_ptr<const core::WorldsData> _worldsData;
    std::shared_ptr<const GameResourcesConfig> _gameResourcesConfig;
    // The one dependency held as non-const, since both the record and its saving go through it.
    std::shared_ptr<ILocalPlayerProgressDataService> _playerProgressDataService;
    Description _currentMapDescription;
    Level _currentMapData;
    Description _lastUnlockedMapDataDescription;
    Level _lastUnlockedMapData;
};

}  // namespace brim::progress
