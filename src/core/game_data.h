#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/shape.h"

namespace brim::core {

struct MapDescription {
    std::string id;
    std::string name;
    int size = 0;  // In tiles.
    int unlockStars = 0;
    bool hidden = false;

    void Fields(FieldList& fields);
};

// The maps in play order, the tutorial's first.
struct GameData {
    static constexpr int DEFAULT_MAP_SIZE = 30;

    // Reads "levels/maps".
    static std::shared_ptr<GameData> Load();

    // Outside the list: the default size, and null.
    int GetSizeMapByIndex(int index) const;
    const MapDescription* GetMapDescriptionByIndex(int index) const;

    int GetAllTilesAmount() const;
    void Fields(FieldList& fields);

    std::vector<MapDescription> maps;
};

struct WorldAccess {
    std::string Id;
    std::string JsonAsset;  // The level file's path in the resource store.
};

// Where each map's level file is.
struct WorldsData {
    // One entry a map, in the list's order, at "levels/<id>".
    static std::shared_ptr<WorldsData> For(const GameData& gameData);

    const WorldAccess* Find(std::string_view id) const;

    std::vector<WorldAccess> Worlds;
};

}  // namespace brim::core
