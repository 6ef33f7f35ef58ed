#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/data/shape.h"

namespace brim::core {

struct WorldAccess;

// One cell of a tile.
struct BlockPlacementData {
    // The picture of one cell, in pixels.
    static constexpr int FreeBlockWidth = 256;
    static constexpr int FreeBlockHeight = 296;

    int Id = 0;  // 0 is an empty cell.
    float XOffset = 0;
    float YOffset = 0;
    std::optional<int> Variation;  // The picture to show, when the level fixes one.

    void Fields(FieldList& fields);
};

// A grid of cells; y is the layer. Coordinates outside the grid throw std::out_of_range.
class TileMapData {
public:
    static std::shared_ptr<TileMapData> GenerateNewTile(int width, int depth, int height);

    const BlockPlacementData& GetBlock(int x, int y, int z) const { return _blocks.at(x).at(y).at(z); }
    BlockPlacementData& GetBlock(int x, int y, int z) { return _blocks.at(x).at(y).at(z); }
    int GetBlockId(int x, int y, int z) const { return GetBlock(x, y, z).Id; }
    void SetBlockId(int id, int x, int y, int z) { GetBlock(x, y, z).Id = id; }

    void Fields(FieldList& fields);

    int Order = 0;
    int Width = 0;
    int Depth = 0;
    int Height = 0;
    int EnergyCost = 0;

private:
    std::vector<std::vector<std::vector<BlockPlacementData>>> _blocks;
};

// A map's level file: a grid of tiles. Coordinates outside the grid throw std::out_of_range.
class MapData {
public:
    // Reads the level file and names the map after its id. Throws IOException. Any thread may call it.
    static std::shared_ptr<MapData> Load(const WorldAccess& world);
    static std::shared_ptr<MapData> GenerateNewMap(std::string name, int width, int depth, int tileWidth, int tileDepth,
                                                   int tileHeight);

    std::shared_ptr<const TileMapData> GetTile(int x, int z) const { return _tiles.at(x).at(z); }
    std::shared_ptr<TileMapData> GetTile(int x, int z) { return _tiles.at(x).at(z); }
    std::shared_ptr<const TileMapData> GetTileByBlockCoordinate(int blockCoordinateX, int blockCoordinateY) const;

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
    std::vector<std::vector<std::shared_ptr<TileMapData>>> _tiles;
};

}  // namespace brim::core
