/*
 * Parses the text of a level, walks its tiles and counts their blocks by name and layer. Each tile
 * is counted twice, into the totals of the map and into an entry of its own, and the result is
 * logged as one JSON text.
 */
#include "devtools/leveleditor/json_blocks_builder.h"

#include "core/map_data.h"
#include "engine/core/console.h"
#include "frame/json_utils.h"
#include "tiles/data/blocks_lib.h"

namespace brim::devtools {

void JsonBlocksBuilder::Do() const {
    const auto map = frame::JsonUtil::Deserialize<core::MapData>(_mapToBuild);
    const std::vector<BlocksInMap> emptyLayers = {{1}, {2}, {3}};
    JsonOutput output{emptyLayers};
    console::Log(std::to_string(map.Width * map.Depth));
    for (int index = 0; index < map.Width * map.Depth; ++index) {
        console::Log(std::to_string(index));
        // The index runs along z first: with a Depth of 4, index 6 is x 1, z 2.
        const auto tile = map.GetTile(index / map.Depth, index % map.Depth);
        Count(*tile, output.AllBlocksForMap1);
        Count(*tile, output.AllLevelsBlocks.emplace_back(emptyLayers));
    }
    console::Log(frame::JsonUtil::Serialize(output).value_or(""));
}

void JsonBlocksBuilder::Count(const core::TileMapData& tile, std::vector<BlocksInMap>& layers) const {
    for (int x = 0; x < tile.Width; ++x) {
        // Stops at the lower of the two, so a tile with two layers leaves the third count empty.
        for (int layer = 0; layer < std::min<int>(tile.Height, layers.size()); ++layer) {
            for (int z = 0; z < tile.Depth; ++z) {
                // A cell for which the library returns null is not counted.
                if (const auto* block = _blocksLib->GetBlockData(tile.GetBlockId(x, layer, z))) {
                    ++layers[layer].Blocks[block->Name];
                }
            }
        }
    }
}

}  // namespace brim::devtools
