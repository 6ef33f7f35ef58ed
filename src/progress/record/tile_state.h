#pragma once

#include "engine/core/ordered_map.h"
#include "progress/record/coords.h"

namespace brim::progress {

// The picture variant that the player chose for a block.
struct StyleMyTileBlock {
    Coords3D Coord;
    int ImageIndex = 0;

    bool operator==(const StyleMyTileBlock&) const = default;

    void Fields(FieldList& fields);
};

struct TileState;

// The values of a tile state as they stand, for its kept text.
class TileStateCopy {
public:
    explicit TileStateCopy(const TileState& tile);

    bool operator==(const TileState& tile) const;

private:
    std::unique_ptr<const TileState> _tile;
};

// The saved state of one tile. Every block of a layer below CompletedHight counts as coloured, so
// BlocksAlreadyDrawn needs to hold only those of the layers above.
struct TileState {
    static constexpr int DecorationLevelHeight = 2;
    static constexpr int MaxStarPerTile = 3;

    std::string MapId;
    Coords2D Coords;
    int CompletedHight = 0;
    bool DidShare = false;
    int EarnedStars = 0;
    int StarsHarvestingAmount = 0;
    bool IsBoughtByEnergy = false;
    bool FeatureTile = false;  // A Homestead mission's tile, which does not count as a completed map tile.
    std::vector<StyleMyTileBlock> StyleMyTileBlocks;
    std::vector<Coords3D> BlocksAlreadyDrawn;
    std::vector<Coords3D> Decorations;
    double SumDecorationsCost = 0;  // Fixed when the tile is opened.
    double CoinsSpent = 0;
    // There are as many tiles as there are maps' places, and a save while a tile is coloured changes only that one.
    KeptTextOf<TileState, TileStateCopy> OwnText;

    static std::string ToStringKey(std::string_view map, Coords2D placement);
    std::string GetTileStateKey() const { return ToStringKey(MapId, Coords); }

    bool ContainsBlock(Coords3D block) const;
    bool ContainsBlock(int x, int y, int z) const { return ContainsBlock({x, y, z}); }
    void AddBlock(Coords3D block) { BlocksAlreadyDrawn.push_back(block); }
    void ClearCompletedLayerBlockData(int layer);
    bool AllLevelsCompleted(int tileLevels) const { return tileLevels == CompletedHight; }
    bool IsTileHasColoredBlocks() const { return !BlocksAlreadyDrawn.empty() || CompletedHight > 0; }

    void CompleteTile() { EarnedStars = MaxStarPerTile; }
    bool IsTileCompleted() const { return EarnedStars == MaxStarPerTile; }

    void AddStyleMyTile(Coords3D block, int index);

    // -1 for a block that was never restyled.
    int GetVariationOfBlockImage(int x, int y, int z) const;

    void AddDecoration(Coords3D block);
    void CalculateSumDecorationsCost(double decorationCost) { SumDecorationsCost = decorationCost; }

    // A round price, never less than an even share. 0 without decorations.
    double OneDecorationCost() const;

    // For analytics: the decorations coloured so far, and those still to colour.
    std::vector<Coords3D> GetDecorationsAlreadyDrawn() const;
    std::vector<Coords3D> GetNecessaryDecorations() const;

    bool operator==(const TileState&) const = default;

    void Fields(FieldList& fields);
};

using TileStateDictionary = OrderedMap<std::string, std::shared_ptr<TileState>>;

// Every tile state that exists, in the order in which they came about.
class TilesPersistency {
public:
    using Dictionary = TileStateDictionary;

    std::vector<std::shared_ptr<TileState>> TileEnumerable() const;
    const Dictionary& TileDictionary() const { return _tileDictionary; }

    bool ContainsTile(const TileState& tile) const { return ContainsTile(tile.GetTileStateKey()); }
    bool ContainsTile(const std::string& key) const { return GetTileState(key) != nullptr; }
    void AddTile(const std::shared_ptr<TileState>& tile);
    void RemoveTilesOf(const std::string& mapId);

    // Null when there is none.
    std::shared_ptr<TileState> GetTileState(const std::string& key) const;

    void Fields(FieldList& fields);

private:
    Dictionary _tileDictionary;
};

}  // namespace brim::progress
