#pragma once

#include <string>
#include <vector>

#include "engine/core/ordered_map.h"
#include "engine/data/shape.h"
#include "engine/scene/component.h"

namespace brim::core {
class TileMapData;
}  // namespace brim::core
namespace brim::tiles {
struct BlocksLib;
}

namespace brim::devtools {

struct BlocksInMap {
    int Layer = 0;  // From 1.
    OrderedMap<std::string, int> Blocks;

    void Fields(FieldList& fields) {
        fields("Layer", Layer);
        fields("Blocks", Blocks);
    }
};

struct JsonOutput {
    std::vector<BlocksInMap> AllBlocksForMap1;
    std::vector<std::vector<BlocksInMap>> AllLevelsBlocks;

    void Fields(FieldList& fields) {
        fields("AllBlocksForMap1", AllBlocksForMap1);
        fields("AllLevelsBlocks", AllLevelsBlocks);
    }
};

// Counts the blocks of each name on the first three layers of a level, for the map and for each tile.
class JsonBlocksBuilder : public Component {
public:
    JsonBlocksBuilder(std::string mapToBuild, std::shared_ptr<const tiles::BlocksLib> blocksLib)
        : _mapToBuild(std::move(mapToBuild)), _blocksLib(std::move(blocksLib)) {}

    // Writes the counts to the console as JSON.
    void Do() const;

private:
    void Count(const core::TileMapData& tile, std::vector<BlocksInMap>& layers) const;

    std::string _mapToBuild;  // The text of a level file.
    std::shared_ptr<const tiles::BlocksLib> _blocksLib;
};

}  // namespace brim::devtools
