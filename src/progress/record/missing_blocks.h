#pragma once

#include "engine/core/ordered_map.h"
#include "engine/data/shape.h"

namespace brim::progress {

// How many blocks of each name are left on a tile, for analytics.
struct MissingBlocks {
    OrderedMap<std::string, int> MapTilesInventoryDictionary;

    void AddMapTile(const std::string& key) { ++MapTilesInventoryDictionary[key]; }

    void Fields(FieldList& fields) { fields("MapTilesInventoryDictionary", MapTilesInventoryDictionary); }
};

}  // namespace brim::progress
