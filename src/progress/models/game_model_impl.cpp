/*
 * Answers questions about maps and tiles by joining the player's record with the level data. The
 * record is fetched on each use, while the current map and the last unlocked one are held as
 * pointers. Tile counts come from one full walk over the stored tiles, with a different condition
 * for each question. Some questions also write: asking for a tile or a world that has no state
 * creates it.
 */
#include "progress/models/game_model_impl.h"

#include "core/map_data.h"
#include "engine/core/console.h"

namespace brim::progress {
namespace {

// Turns a missing current map into an exception, for callers that cannot go on without one. The
// reference lasts as long as the model holds that map.
template <class T>
const T& Loaded(const std::shared_ptr<const T>& ofCurrentMap) {
    return ofCurrentMap ? *ofCurrentMap : throw InvalidOperationException("No map is loaded");
}

}  // namespace

GameModel::GameModel(std::shared_ptr<const core::GameData> gameData, std::shared_ptr<const core::WorldsData> worldsData,
                     std::shared_ptr<const GameResourcesConfig> gameResourcesConfig,
                     std::shared_ptr<ILocalPlayerProgressDataService> playerProgressDataService)
    : _gameData(std::move(gameData)),
      _worldsData(std::move(worldsData)),
      _gameResourcesConfig(std::move(gameResourcesConfig)),
      _playerProgressDataService(std::move(playerProgressDataService)) {}

void GameModel::InitLastUnlockedMap() {
    const auto mapId = LastAvailableWorldState().MapId;
    // Skips the load when the right map is already held. After a failed load the pointer is null,
    // so the next call tries again.
    if (_lastUnlockedMapData && _lastUnlockedMapData->Name == mapId) {
        return;
    }
    const auto* description = _gameData->GetMapDescriptionByIndex(IndexInMapList(mapId));
    // Shares ownership of the whole game data while pointing at one entry in it, so the
    // description cannot outlive the list that holds it.
    _lastUnlockedMapDataDescription = description ? Description(_gameData, description) : nullptr;
    // Cleared before loading, or a failure would leave the previous map's data beside the new
    // description.
    _lastUnlockedMapData = nullptr;
    if (const auto* world = _worldsData->Find(mapId)) {
        console::Guarded([&] { _lastUnlockedMapData = core::MapData::Load(*world); });
    }
}

GameModel::Description GameModel::LastUnlockedMapDescription() const {
    return _lastUnlockedMapDataDescription ? _lastUnlockedMapDataDescription : _currentMapDescription;
}

// Gives -1 when there is neither an unlocked nor a current map, or when the map is not in the
// list.
int GameModel::LastMapPlayedIndex() const {
    const auto description = LastUnlockedMapDescription();
    return description ? IndexInMapList(description->id) : -1;
}

int GameModel::IndexInMapList(const std::string& mapId) const {
    const auto& maps = _gameData->maps;
    const auto found = std::ranges::find(maps, mapId, &core::MapDescription::id);
    return found == maps.end() ? -1 : static_cast<int>(found - maps.begin());
}

std::shared_ptr<const core::TileMapData> GameModel::GetCurrentMapTileData(Coords2D coords) const {
    // Without a current map the empty name is passed on, and the call below reports the error and
    // returns null.
    return GetTileMapData(_currentMapData ? _currentMapData->Name : "", coords.x, coords.y);
}

std::shared_ptr<const core::TileMapData> GameModel::GetTileMapData(const std::string& mapId, int xCoord,
                                                                   int zCoord) const {
    // The tile is always taken from the current map; `mapId` serves only the error messages.
    if (!_currentMapData) {
        console::Error("Could not find map " + mapId + " in GameModel");
        return nullptr;
    }
    const auto& map = *_currentMapData;
    // Valid coordinates run from 0 to one less than the size: a width of 4 allows x from 0 to 3.
    if (xCoord < 0 || xCoord >= map.Width || zCoord < 0 || zCoord >= map.Depth) {
        console::Error(fmt::format("Could not find tile at coord {0},{1} in map {2} with dimensions {3},{4}", xCoord,
                                   zCoord, mapId, map.Width, map.Depth));
        return nullptr;
    }
    return map.GetTile(xCoord, zCoord);
}

std::shared_ptr<TileState> GameModel::GetTileState(const std::string& mapId, Coords2D coords) {
    auto tile = UserProgression()->TilesPersistency.GetTileState(TileState::ToStringKey(mapId, coords));
    if (!tile) {
        tile = std::make_shared<TileState>(TileState{.MapId = mapId, .Coords = coords});
        // Stored at once, so that later calls return this same shared state and changes made
        // through it are not lost.
        SaveTile(tile);
    }
    return tile;
}

std::shared_ptr<TileState> GameModel::GetCurrentMapTileState(Coords2D coords) {
    return GetTileState(Loaded(_currentMapData).Name, coords);
}

std::vector<std::shared_ptr<TileState>> GameModel::GetTileStates(const std::string& mapId) const {
    auto states = UserProgression()->TilesPersistency.TileEnumerable();
    // The list is this method's own, so erasing from it leaves the record alone; the tile states
    // in it are still shared.
    std::erase_if(states, [&](const auto& tile) { return tile->MapId != mapId; });
    return states;
}

bool GameModel::IsTileBoughByEnergy(Coords2D levelPlacement) {
    // Can create and save a state for a tile that was never touched.
    return GetTileState(Loaded(_currentMapDescription).id, levelPlacement)->IsBoughtByEnergy;
}

void GameModel::SaveTile(const std::shared_ptr<TileState>& tileState) {
    UserProgression()->TilesPersistency.AddTile(tileState);
    SaveUserData();
}

WorldState GameModel::GetWorldState(const core::MapDescription& mapDescription) {
    auto& worlds = UserProgression()->WorldsPersistence;
    if (!worlds.ContainsWorld(mapDescription.id)) {
        // Added without a save, unlike a new tile state; it is stored with the next save.
        worlds.AddWorld({.MapId = mapDescription.id});
    }
    return *worlds.GetWorldState(mapDescription.id);
}

void GameModel::SaveWorldState(const WorldState& worldState) {
    UserProgression()->WorldsPersistence.AddWorld(worldState);
    SaveUserData();
}

// Never empty: until the states are first built from the stars, the list's first map counts as unlocked.
std::vector<WorldState> GameModel::UnlockedWorlds() const {
    // Filtered below, so it has to be a copy of the record's list.
    auto worlds = UserProgression()->WorldsPersistence.GetAllWorldStates();
    // A hidden map is reached only through its campaign: it is nobody's next or latest map.
    const auto isHidden = [&](const WorldState& world) {
        return std::ranges::any_of(_gameData->maps,
                                   [&](const auto& map) { return map.hidden && map.id == world.MapId; });
    };
    std::erase_if(worlds, [&](const WorldState& world) { return !world.IsMapUnlocked || isHidden(world); });
    if (worlds.empty()) {
        // With an empty map list the entry has an empty id, and callers must expect that.
        worlds.push_back({.MapId = _gameData->maps.empty() ? "" : _gameData->maps.front().id, .IsMapUnlocked = true});
    }
    return worlds;
}

WorldState GameModel::LastAvailableWorldState() const {
    return UnlockedWorlds().back();
}

int GameModel::GetLastAvailableMapIndex() const {
    // A position among the unlocked, visible maps. With maps A, hidden B and C all unlocked this
    // is 1, although C has index 2 in the full list.
    return static_cast<int>(UnlockedWorlds().size()) - 1;
}

std::string GameModel::FirstUncompletedMapId() const {
    const auto worlds = UnlockedWorlds();
    const auto open =
        std::ranges::find_if(worlds, [&](const WorldState& world) { return !IsCompletedMap(world.MapId); });
    // Once every unlocked map is completed, the latest one is returned: with A and B open, B is
    // the answer both when only A is done and when both are.
    return open != worlds.end() && !open->MapId.empty() ? open->MapId : worlds.back().MapId;
}

bool GameModel::IsCompletedMap(const std::string& mapId) const {
    return std::ranges::count(UserProgression()->CompletedWorlds, mapId) > 0;
}

int GameModel::MaxEnergyAmount() const {
    // The multiplier scales cap and refill alike, which keeps the number of refills to a full bar
    // the same.
    return _gameResourcesConfig->MaxEnergyAmount * _gameResourcesConfig->EnergyMultiplier;
}

int GameModel::EnergyPerDuration() const {
    return _gameResourcesConfig->EnergyRewardPerDuration * _gameResourcesConfig->EnergyMultiplier;
}

bool GameModel::IsTutorialMapCompleted(const std::string& tutorialName) {
    constexpr Coords2D kTutorialTiles[] = {{0, 0}, {0, 1}, {1, 0}, {1, 1}};
    // Stops at the first uncompleted tile. Tiles asked about on the way get a state if they had
    // none.
    return std::ranges::all_of(kTutorialTiles,
                               [&](Coords2D tile) { return GetTileState(tutorialName, tile)->IsTileCompleted(); });
}

// The walk behind all the tile counts, over every map in the record. Entries without a state are
// skipped, so the condition gets a valid tile.
int GameModel::CountTiles(const std::function<bool(const TileState&)>& counts) const {
    const auto& dictionary = UserProgression()->TilesPersistency.TileDictionary();
    return static_cast<int>(
        std::ranges::count_if(dictionary, [&](const auto& entry) { return entry.second && counts(*entry.second); }));
}

int GameModel::GetAllOpenedTiles() const {
    // A pointer to a data member works as the condition: it reads that flag from each tile.
    return CountTiles(&TileState::IsBoughtByEnergy);
}

int GameModel::GetAllOpenedTilesWithStars(int numberOfStars) const {
    return CountTiles(
        [&](const TileState& tile) { return tile.IsBoughtByEnergy && tile.EarnedStars == numberOfStars; });
}

// By a part of the key, which is why no map's id may occur in another's.
int GameModel::GetCurrentMapBoughtTilesAmount() const {
    const auto& mapId = Loaded(_currentMapDescription).id;
    return CountTiles([&](const TileState& tile) {
        return tile.IsBoughtByEnergy && tile.GetTileStateKey().find(mapId) != std::string::npos;
    });
}

int GameModel::GetCurrentTileDecorationCostIndex() const {
    // Turns a count into an index and keeps it from going negative: no or one completed tile gives
    // 0, five give 4. Feature tiles do not move the player along the prices.
    return std::max(CountTiles([](const TileState& tile) { return tile.IsTileCompleted() && !tile.FeatureTile; }) - 1,
                    0);
}

bool GameModel::NeedToShowCompletedTileAD() {
    const int completed = CountTiles(&TileState::IsTileCompleted);
    // Remembers the new count while fetching the old one, which is what makes a second call
    // without progress return false. The caller has to save.
    const int before = std::exchange(UserProgression()->LastCompletedTilesForAD, completed);
    if (completed == before) {
        return false;
    }
    console::Log(
        fmt::format("NeedToShowCompletedTileAD method: completedTiles : {0}, UserProgression.LastCompletedTilesForAD : "
                    "{1}, needToSHowAD: {2}",
                    completed, before, completed % 2));
    // Looks at the new total, not at the number gained: 3 to 4 and 2 to 4 give true, 4 to 5 and 3
    // to 5 give false.
    return completed % 2 == 0;
}

}  // namespace brim::progress
