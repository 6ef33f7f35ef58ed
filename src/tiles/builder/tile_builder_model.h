#pragma once

#include <map>

#include "engine/core/object.h"
#include "tiles/builder/tile_builder_model_contract.h"

namespace brim::progress {
class IGameModel;
}

namespace brim::tiles {

// Joins a tile's level data to its saved state, and knows the star formula. A finished layer keeps no list of
// coloured blocks in the state: the formula relies on that.
class TileBuilderModel final : public Object, public ITileBuilderModel {
public:
    TileBuilderModel(std::shared_ptr<progress::IGameModel> gameModel, std::shared_ptr<const BlocksLib> blocksLib);

    std::shared_ptr<const core::TileMapData> Data() const override { return _data; }
    std::shared_ptr<progress::TileState> State() const override { return _state; }
    const std::vector<RowInfo>& RowsInfo() const override { return _rowsInfo; }
    bool IsInitialized() const override { return _state != nullptr; }
    bool IsFullCompleted() const override;
    int CurrentHeight() const override;

    TileBlocks GetAllRemainBlocks() const override;
    float CalculateStarsProgress() const override;
    int CalculateStarsCount() const override;
    bool IsBlockTypeCompleted(int blockId, int height) const override;
    void ReducedBlocksRemain(int blockId, int height) override;

    void Initialize(Vec2i tilePlacement, const GenerateIndexes& generateIndexesAction) override;
    void SaveBlock(progress::Coords3D blockCoord) override;
    void RefreshHeight() override;
    void RefreshBlocksRemain() override;
    void Clear() override;

    TileBlocks GetRemainDecorationsIds() const override;
    int GetDecorationsAmount() const override;
    TileBlocks GetUncoloredGroupBlocksByBlockId(int blockId) const override;

private:
    // Throws while the model is clear.
    progress::TileState& OpenState() const;

    void GenerateRowsInfo(const GenerateIndexes& generateIndexesAction);
    TileBlocks GenerateBlocksInfo(int row) const;
    TileBlocks GetRemainBlocksIds(int heightLevel) const;
    // `drawn` holds the variant drawn for each type of the row whose cell fixes none, so that all the blocks of one
    // type that are left to chance show the same picture, the one its button shows.
    Sprite GetBlockSprite(const BlockData& data, const core::BlockPlacementData& cell, progress::Coords3D position,
                          std::map<int, int>& drawn) const;

    // The share of the blocks on layers `first` up to, but without, `end` that are coloured.
    float ColoredShare(int first, int end) const;

    const std::shared_ptr<progress::IGameModel> _gameModel;
    const std::shared_ptr<const BlocksLib> _blocksLib;
    std::shared_ptr<const core::TileMapData> _data;
    std::shared_ptr<progress::TileState> _state;
    std::vector<RowInfo> _rowsInfo;
};

}  // namespace brim::tiles
