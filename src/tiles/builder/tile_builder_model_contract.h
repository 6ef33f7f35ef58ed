#pragma once

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "core/map_data.h"
#include "progress/record/coords.h"
#include "tiles/data/blocks_lib.h"

namespace brim::progress {
struct TileState;
}

namespace brim::tiles {

// One block of the tile being built.
struct TileBlockInfo {
    int Index = 0;   // The number of its type within the layer, from 0.
    Vec2i Position;  // The cell's x and z.
    const BlockData* Data = nullptr;
    std::shared_ptr<const core::BlockPlacementData> PlacementData;
    bool IsColored = false;
    Sprite SavedSprite;  // What it shows once coloured.
};

using TileBlocks = std::vector<std::shared_ptr<TileBlockInfo>>;

// One layer.
struct RowInfo {
    TileBlocks BlocksInfo;               // By x, then by z.
    std::map<int, int> BlockTypeRemain;  // How many are left to colour, by block id.
};

// The tile being built. There is one, which every tile screen fills as it opens and clears as it closes.
class ITileBuilderModel {
public:
    // Sets the Index of each block of a layer.
    using GenerateIndexes = std::function<void(const TileBlocks& blocks, int height)>;

    virtual ~ITileBuilderModel() = default;

    // Both are null while the model is clear. The state is the saved record's own.
    virtual std::shared_ptr<const core::TileMapData> Data() const = 0;
    virtual std::shared_ptr<progress::TileState> State() const = 0;

    virtual const std::vector<RowInfo>& RowsInfo() const = 0;
    virtual bool IsInitialized() const = 0;
    virtual bool IsFullCompleted() const = 0;

    // The layer being built, or the top one of a complete tile.
    virtual int CurrentHeight() const = 0;

    virtual TileBlocks GetAllRemainBlocks() const = 0;
    virtual float CalculateStarsProgress() const = 0;
    virtual int CalculateStarsCount() const = 0;
    virtual bool IsBlockTypeCompleted(int blockId, int height) const = 0;
    virtual void ReducedBlocksRemain(int blockId, int height) = 0;

    // Loads a tile of the current map. Throws when there is none at that place.
    virtual void Initialize(Vec2i tilePlacement, const GenerateIndexes& generateIndexesAction) = 0;

    // Records a block as coloured; writing the record is up to the caller.
    virtual void SaveBlock(progress::Coords3D blockCoord) = 0;

    // Moves on to the first layer that has a block left.
    virtual void RefreshHeight() = 0;
    virtual void RefreshBlocksRemain() = 0;
    virtual void Clear() = 0;

    // These two are Homestead's, whose decorations stand on layer 1.
    virtual TileBlocks GetRemainDecorationsIds() const = 0;
    virtual int GetDecorationsAmount() const = 0;

    virtual TileBlocks GetUncoloredGroupBlocksByBlockId(int blockId) const = 0;

    // The tally of this visit, kept by the controllers.
    bool WasColored = false;
    double CoinsSpendPerSession = 0;
    int EarnedStarsPerSession = 0;
    int CurHeightBlocksRemain = 0;
};

}  // namespace brim::tiles
