#pragma once

#include "progress/record/player_progress_data.h"

namespace brim::core {
class MapData;
struct MapDescription;
class TileMapData;
}  // namespace brim::core

namespace brim::progress {

// The player's progress together with the level data: the map on screen, the state of each tile and map, and the
// counts that prices and rewards follow.
class IGameModel {
public:
    static constexpr int MaxStarsAmount = TileState::MaxStarPerTile;

    virtual ~IGameModel() = default;

    virtual std::shared_ptr<PlayerProgressData> UserProgression() const = 0;
    virtual void SaveUserData() = 0;

    // The map on screen; null until the first is loaded.
    virtual std::shared_ptr<const core::MapDescription> CurrentMapDescription() const = 0;
    virtual void SetCurrentMapDescription(std::shared_ptr<const core::MapDescription> description) = 0;
    virtual std::shared_ptr<const core::MapData> CurrentMapData() const = 0;
    virtual void SetCurrentMapData(std::shared_ptr<const core::MapData> map) = 0;

    // The current map stands in for the last unlocked one until that has been loaded.
    virtual void InitLastUnlockedMap() = 0;
    virtual std::shared_ptr<const core::MapDescription> LastUnlockedMapDescription() const = 0;
    virtual std::shared_ptr<const core::MapData> LastUnlockedMapData() const = 0;

    // Both look in the current map. A tile that it does not have is reported, and null.
    virtual std::shared_ptr<const core::TileMapData> GetCurrentMapTileData(Coords2D coords) const = 0;
    virtual std::shared_ptr<const core::TileMapData> GetTileMapData(const std::string& mapId, int xCoord,
                                                                    int zCoord) const = 0;

    // Asking for a tile's state makes and saves one if there is none.
    virtual std::shared_ptr<TileState> GetTileState(const std::string& mapId, Coords2D coords) = 0;
    std::shared_ptr<TileState> GetTileState(const std::string& mapId, int xCoord, int zCoord) {
        return GetTileState(mapId, {xCoord, zCoord});
    }
    virtual std::shared_ptr<TileState> GetCurrentMapTileState(Coords2D coords) = 0;
    virtual std::vector<std::shared_ptr<TileState>> GetTileStates(const std::string& mapId) const = 0;
    virtual bool IsTileBoughByEnergy(Coords2D levelPlacement) = 0;
    virtual void SaveTile(const std::shared_ptr<TileState>& tileState) = 0;

    // A copy: hand a changed one to SaveWorldState. A map without a state is given a locked one.
    virtual WorldState GetWorldState(const core::MapDescription& mapDescription) = 0;
    virtual void SaveWorldState(const WorldState& worldState) = 0;
    virtual WorldState LastAvailableWorldState() const = 0;
    virtual int GetLastAvailableMapIndex() const = 0;
    virtual std::string FirstUncompletedMapId() const = 0;

    // These leave saving to the caller. The first four are views of one value.
    virtual std::string LastMapPlayedId() const = 0;
    virtual void OverrideLastPlayedMapId(const std::string& mapId) = 0;
    std::string LastMapLoaded() const { return LastMapPlayedId(); }
    void SetLastMapLoaded(const std::string& mapId) { OverrideLastPlayedMapId(mapId); }
    virtual void AddCompletedMap(const std::string& mapId) = 0;
    virtual bool IsCompletedMap(const std::string& mapId) const = 0;

    virtual int MaxEnergyAmount() const = 0;
    virtual int EnergyPerDuration() const = 0;

    virtual bool IsTutorialActive() const = 0;
    virtual bool IsTutorialMapCompleted(const std::string& tutorialName) = 0;

    virtual int GetAllOpenedTiles() const = 0;
    virtual int GetAllOpenedTilesWithStars(int numberOfStars) const = 0;
    virtual int GetCurrentMapBoughtTilesAmount() const = 0;

    // Indexes into the decoration prices: that of the next tile to be opened, counted over all maps,
    // and that of the player's progress, which rewards scale with.
    virtual int GetBoughtTileIndexInCurrentMap() const = 0;
    virtual int GetCurrentTileDecorationCostIndex() const = 0;

    // True once after every second completed tile.
    virtual bool NeedToShowCompletedTileAD() = 0;
};

}  // namespace brim::progress
