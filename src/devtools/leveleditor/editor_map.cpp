/*
 * Builds editor maps and tiles filled with a default block, and lists the fields under which both
 * are stored. The grids are nested vectors of values, so each tile owns its cells and changing one
 * leaves its neighbours alone.
 */
#include "devtools/leveleditor/editor_map.h"

namespace brim::devtools::LevelEditor2 {

TileData TileData::GenerateNewTile(int width, int depth, int height, int defaultBlock) {
    // One slice is all the cells of a single x, indexed by layer and then z; width copies of it
    // make the grid.
    std::vector slice(height, std::vector<BlockPlacementData>(depth));
    // A tile without layers has no ground to fill, and front() on an empty vector is undefined.
    if (height > 0) {
        slice.front().assign(depth, {.Id = defaultBlock});
    }
    TileData tile;
    tile.Width = width;
    tile.Depth = depth;
    tile.Height = height;
    tile._blocks.assign(width, slice);
    return tile;
}

void TileData::Fields(FieldList& fields) {
    fields("Width", Width);
    fields("Depth", Depth);
    fields("Height", Height);
    fields("_blocks", _blocks);
}

MapData MapData::GenerateNewMap(std::string name, int width, int height, int tileWidth, int tileDepth, int tileHeight,
                                int defaultTile) {
    MapData map;
    map.Name = std::move(name);
    map.Width = width;
    // The height parameter counts tiles along z; the number of layers is tileHeight.
    map.Depth = height;
    map.TileBlockWidth = tileWidth;
    map.TileBlockDepth = tileDepth;
    map.TileBlockHeight = tileHeight;
    map._tiles.assign(width,
                      std::vector(height, TileData::GenerateNewTile(tileWidth, tileDepth, tileHeight, defaultTile)));
    return map;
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

}  // namespace brim::devtools::LevelEditor2
