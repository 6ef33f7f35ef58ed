/*
 * Holds a map as a grid of tiles and each tile as a grid of blocks, either read from a level file
 * or generated with default blocks. The Fields methods tie the members to their stored names,
 * which is how Load fills a map. Tiles are kept by x and then z, blocks by x, then height, then
 * depth.
 */
#include "core/map_data.h"

#include "core/game_data.h"
#include "core/level_file.h"

namespace brim::core {

void BlockPlacementData::Fields(FieldList& fields) {
    fields("Id", Id);
    fields("XOffset", XOffset);
    fields("YOffset", YOffset);
    // A block without a variation is stored without this member.
    fields("Variation", Variation).OmitNull();
}

std::shared_ptr<TileMapData> TileMapData::GenerateNewTile(int width, int depth, int height) {
    auto tile = std::make_shared<TileMapData>();
    tile->Width = width;
    tile->Depth = depth;
    tile->Height = height;
    // Height comes before depth here, unlike in the parameters: width 2, depth 1 and height 2 make
    // two columns of two layers with one block each.
    tile->_blocks.assign(width, std::vector(height, std::vector<BlockPlacementData>(depth)));
    return tile;
}

void TileMapData::Fields(FieldList& fields) {
    fields("Order", Order);
    fields("Width", Width);
    fields("Depth", Depth);
    fields("Height", Height);
    fields("EnergyCost", EnergyCost);
    fields("_blocks", _blocks);
}

std::shared_ptr<MapData> MapData::Load(const WorldAccess& world) {
    auto map = std::make_shared<MapData>();
    ReadLevelFile(world.JsonAsset, ValueRef::To(*map));
    // Has to follow the reading, so that the id from the list of maps replaces any name in the
    // file.
    map->Name = world.Id;
    return map;
}

std::shared_ptr<MapData> MapData::GenerateNewMap(std::string name, int width, int depth, int tileWidth, int tileDepth,
                                                 int tileHeight) {
    auto map = std::make_shared<MapData>();
    map->Name = std::move(name);
    map->Width = width;
    map->Depth = depth;
    // Block coordinates are divided by these sizes, so they must match the size of the tiles made
    // below.
    map->TileBlockWidth = tileWidth;
    map->TileBlockDepth = tileDepth;
    map->TileBlockHeight = tileHeight;
    map->_tiles.resize(width);
    for (auto& column : map->_tiles) {
        for (int z = 0; z < depth; ++z) {
            // Each cell gets a tile of its own; a shared one would show a change in every cell.
            column.push_back(TileMapData::GenerateNewTile(tileWidth, tileDepth, tileHeight));
        }
    }
    return map;
}

std::shared_ptr<const TileMapData> MapData::GetTileByBlockCoordinate(int blockCoordinateX, int blockCoordinateY) const {
    // With tiles 10 blocks wide, block 25 lies in tile 2. Coordinates must not be negative:
    // division rounds towards zero, so -3 would land in tile 0.
    return GetTile(blockCoordinateX / TileBlockWidth, blockCoordinateY / TileBlockDepth);
}

void MapData::Fields(FieldList& fields) {
    fields("Name", Name);
    fields("Width", Width);
    fields("Depth", Depth);
    fields("TileBlockWidth", TileBlockWidth);
    fields("TileBlockDepth", TileBlockDepth);
    fields("TileBlockHeight", TileBlockHeight);
    fields("_tiles", _tiles);
}

}  // namespace brim::core
