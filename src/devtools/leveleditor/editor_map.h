#pragma once

#include <string>
#include <vector>

#include "core/map_data.h"

// The level editor's data. It shares names with the levels that the game reads, but not their format.
namespace brim::devtools::LevelEditor2 {

// A cell is the same in both.
using core::BlockPlacementData;

// A grid of cells; y is the layer. Coordinates outside it throw std::out_of_range.
class TileData {
public:
    // The ground is all of one block, and the layers above it are empty.
    static TileData GenerateNewTile(int width, int depth, int height, int defaultBlock);

    BlockPlacementData& GetBlock(int x, int y, int z) { return _blocks.at(x).at(y).at(z); }
    BlockPlacementData& GetBlock(glm::ivec3 at) { return GetBlock(at.x, at.y, at.z); }
    int GetBlockId(int x, int y, int z) const { return _blocks.at(x).at(y).at(z).Id; }
    int GetBlockId(glm::ivec3 at) const { return GetBlockId(at.x, at.y, at.z); }
    void SetBlockId(int id, int x, int y, int z) { GetBlock(x, y, z).Id = id; }
    void SetBlockId(int id, glm::ivec3 at) { GetBlock(at).Id = id; }

    void Fields(FieldList& fields);

    int Width = 0;
    int Depth = 0;
    int Height = 0;
    std::optional<glm::ivec3> SelectionBlock;  // Not stored.

private:
    std::vector<std::vector<std::vector<BlockPlacementData>>> _blocks;
};

class MapData {
public:
    static MapData GenerateNewMap(std::string name, int width, int height, int tileWidth, int tileDepth, int tileHeight,
                                  int defaultTile);

    TileData& GetTile(int x, int z) { return _tiles.at(x).at(z); }
    TileData& GetTileByBlockCoordinate(int x, int z) { return GetTile(x / TileBlockWidth, z / TileBlockDepth); }
    int TotalBlockWidth() const { return Width * TileBlockWidth; }
    int TotalBlockDepth() const { return Depth * TileBlockDepth; }

    void Fields(FieldList& fields);

    std::string Name;
    int Width = 0;
    int Depth = 0;
    int TileBlockWidth = 0;
    int TileBlockDepth = 0;
    int TileBlockHeight = 0;

private:
    std::vector<std::vector<TileData>> _tiles;
};

}  // namespace brim::devtools::LevelEditor2
