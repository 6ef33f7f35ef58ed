/*
 * Reads the list of maps from a level file and derives from it where each map's own level file
 * lies. WorldsData is built from a loaded GameData and keeps its order, but is searched by id, not
 * by index.
 */
#include "core/game_data.h"

#include <algorithm>

#include "core/level_file.h"

namespace brim::core {

void MapDescription::Fields(FieldList& fields) {
    fields("id", id);
    fields("name", name);
    fields("size", size);
    fields("unlockStars", unlockStars);
    fields("hidden", hidden);
}

std::shared_ptr<GameData> GameData::Load() {
    auto data = std::make_shared<GameData>();
    ReadLevelFile("levels/maps", ValueRef::To(*data));
    return data;
}

int GameData::GetSizeMapByIndex(int index) const {
    const auto* map = GetMapDescriptionByIndex(index);
    // With ten maps, index 10 or -1 gives 30.
    return map ? map->size : DEFAULT_MAP_SIZE;
}

const MapDescription* GameData::GetMapDescriptionByIndex(int index) const {
    // The pointer leads into the list itself, so it holds only while `maps` is not changed.
    return index >= 0 && index < std::ssize(maps) ? &maps[index] : nullptr;
}

int GameData::GetAllTilesAmount() const {
    int tiles = 0;
    for (const auto& map : maps) {
        // Hidden maps count too.
        tiles += map.size;
    }
    return tiles;
}

void GameData::Fields(FieldList& fields) {
    fields("maps", maps);
}

std::shared_ptr<WorldsData> WorldsData::For(const GameData& gameData) {
    auto data = std::make_shared<WorldsData>();
    for (const auto& map : gameData.maps) {
        // A map with the id `m1` gets `levels/m1`.
        data->Worlds.push_back({map.id, "levels/" + map.id});
    }
    return data;
}

const WorldAccess* WorldsData::Find(std::string_view id) const {
    // If an id occurs twice, the first entry wins.
    const auto found = std::ranges::find(Worlds, id, &WorldAccess::Id);
    return found == Worlds.end() ? nullptr : &*found;
}

}  // namespace brim::core
