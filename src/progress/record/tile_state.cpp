/*
 * Works out what is coloured on a tile from two facts read together: the completed height and a
 * list of single blocks. ContainsBlock joins the two, and both decoration queries are built on it.
 * The tiles are kept in a dictionary under a key made from map and placement. They are handed out
 * as shared pointers, so a caller who changes one changes the stored state.
 */
#include "progress/record/tile_state.h"

#include <algorithm>

#include "progress/economy/store_round_formatter.h"

namespace brim::progress {

namespace {

bool Holds(const std::vector<Coords3D>& blocks, Coords3D block) {
    return std::ranges::find(blocks, block) != blocks.end();
}

}  // namespace

void StyleMyTileBlock::Fields(FieldList& fields) {
    fields("Coord", Coord);
    fields("ImageIndex", ImageIndex);
}

// Map "A" at x 2, y 5 gives "A,2,5". The dictionary is saved with these keys, so under another
// format the tiles already saved would not be found.
std::string TileState::ToStringKey(std::string_view map, Coords2D placement) {
    return fmt::format("{0},{1},{2}", map, placement.x, placement.y);
}

// With CompletedHight 2, a block at y 1 counts without being listed, while one at y 2 counts only
// if it is in BlocksAlreadyDrawn.
bool TileState::ContainsBlock(Coords3D block) const {
    return block.y < CompletedHight || Holds(BlocksAlreadyDrawn, block);
}

// Leaves CompletedHight alone, so the height must already be above this layer, or its blocks stop
// counting as coloured.
void TileState::ClearCompletedLayerBlockData(int layer) {
    std::erase_if(BlocksAlreadyDrawn, [&](Coords3D block) { return block.y == layer; });
}

void TileState::AddStyleMyTile(Coords3D block, int index) {
    // Overwriting keeps one entry per block, which GetVariationOfBlockImage relies on: it stops at
    // the first match.
    const auto styled = std::ranges::find(StyleMyTileBlocks, block, &StyleMyTileBlock::Coord);
    if (styled != StyleMyTileBlocks.end()) {
        styled->ImageIndex = index;
    } else {
        StyleMyTileBlocks.push_back({block, index});
    }
}

int TileState::GetVariationOfBlockImage(int x, int y, int z) const {
    const auto styled = std::ranges::find(StyleMyTileBlocks, Coords3D{x, y, z}, &StyleMyTileBlock::Coord);
    return styled != StyleMyTileBlocks.end() ? styled->ImageIndex : -1;
}

void TileState::AddDecoration(Coords3D block) {
    if (!Holds(Decorations, block)) {
        Decorations.push_back(block);
    }
}

double TileState::OneDecorationCost() const {
    if (Decorations.empty()) {
        return 0;
    }
    // The division is done in double, so the share keeps its fraction until it is rounded: 100
    // over 8 decorations goes in as 12.5.
    return static_cast<double>(StoreRoundFormatter::Format(SumDecorationsCost / Decorations.size(), 3, 1, true));
}

// A decoration counts as drawn by the same rule as any block: below the completed height, or coloured on the
// layer in progress. So a tile that has just finished its base has drawn none, and a finished tile needs none.
std::vector<Coords3D> TileState::GetDecorationsAlreadyDrawn() const {
    // Filters a copy, so Decorations itself stays whole. GetNecessaryDecorations uses the opposite
    // test, which puts each decoration in exactly one of the two results.
    auto drawn = Decorations;
    std::erase_if(drawn, [&](Coords3D block) { return !ContainsBlock(block); });
    return drawn;
}

std::vector<Coords3D> TileState::GetNecessaryDecorations() const {
    auto left = Decorations;
    std::erase_if(left, [&](Coords3D block) { return ContainsBlock(block); });
    return left;
}

void TileState::Fields(FieldList& fields) {
    fields("MapId", MapId);
    fields("Coords", Coords);
    fields("CompletedHight", CompletedHight);
    fields("DidShare", DidShare);
    fields("EarnedStars", EarnedStars);
    fields("StarsHarvestingAmount", StarsHarvestingAmount);
    fields("IsBoughtByEnergy", IsBoughtByEnergy);
    fields("FeatureTile", FeatureTile);
    fields("StyleMyTileBlocks", StyleMyTileBlocks);
    fields("BlocksAlreadyDrawn", BlocksAlreadyDrawn);
    fields("Decorations", Decorations);
    fields("SumDecorationsCost", SumDecorationsCost);
    fields("CoinsSpent", CoinsSpent);
    fields.Computed("OneDecorationCost", OneDecorationCost());
}

// A stored record may hold a null in place of a tile.
std::vector<std::shared_ptr<TileState>> TilesPersistency::TileEnumerable() const {
    std::vector<std::shared_ptr<TileState>> tiles;
    for (const auto& [key, tile] : _tileDictionary) {
        if (tile) {
            tiles.push_back(tile);
        }
    }
    return tiles;
}

void TilesPersistency::AddTile(const std::shared_ptr<TileState>& tile) {
    // The key is taken from MapId and Coords at this moment: a tile already under it is replaced,
    // and changing either field later would leave the tile under its old key. The tile must not be
    // null.
    _tileDictionary[tile->GetTileStateKey()] = tile;
}

void TilesPersistency::RemoveTilesOf(const std::string& mapId) {
    for (auto tile = _tileDictionary.begin(); tile != _tileDictionary.end();) {
        // Erasing yields the place to go on from, so the loop header has no step of its own. A
        // null entry belongs to no map and stays.
        tile = tile->second && tile->second->MapId == mapId ? _tileDictionary.erase(tile) : std::next(tile);
    }
}

std::shared_ptr<TileState> TilesPersistency::GetTileState(const std::string& key) const {
    const auto* tile = Find(_tileDictionary, key);
    // A null stored under the key looks the same as a missing key, so ContainsTile is false for
    // both.
    return tile ? *tile : nullptr;
}

void TilesPersistency::Fields(FieldList& fields) {
    fields("_tileDictionary", _tileDictionary);
}

// The header only declares TileState before this class, so the copy is held through a pointer.
TileStateCopy::TileStateCopy(const TileState& tile) : _tile(std::make_unique<const TileState>(tile)) {}

bool TileStateCopy::operator==(const TileState& tile) const {
    return *_tile == tile;
}

}  // namespace brim::progress
