#pragma once

#include <map>
#include <string>

#include "engine/core/ordered_map.h"
#include "engine/gfx/texture.h"

namespace brim::tiles {

struct TileCachedImageEntry {
    std::string Key;
    Sprite Image;
};

// Tile pictures of any number of maps, by map id and place.
class MapImageRepository {
public:
    // Null when there is none.
    const TileCachedImageEntry* TryGetTileEntry(const std::string& mapId, Vec2i coords) {
        return Find(_mapRepo[mapId], std::pair(coords.x, coords.y));
    }

    void AddEntry(const std::string& mapId, Vec2i coords, TileCachedImageEntry entry) {
        _mapRepo[mapId][{coords.x, coords.y}] = std::move(entry);
    }

    void Clear() { _mapRepo.clear(); }

private:
    using TileImageRepository = std::map<std::pair<int, int>, TileCachedImageEntry>;

    std::map<std::string, TileImageRepository> _mapRepo;
};

}  // namespace brim::tiles
