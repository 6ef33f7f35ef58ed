/*
 * Builds the layers of one tile from the map's cells and tracks which of their blocks are
 * coloured. Initialize fills the rows first, because the finished height is derived from them and
 * the remaining count from that height. SaveBlock changes just the state and the block's IsColored
 * flag, so the caller runs ReducedBlocksRemain, RefreshHeight and RefreshBlocksRemain itself. The
 * star progress is worked out anew on each call.
 */
#include "tiles/builder/tile_builder_model.h"

#include <algorithm>
#include <cmath>

#include <fmt/core.h>

#include "engine/core/errors.h"
#include "engine/core/random.h"
#include "progress/models/game_model.h"
#include "tiles/builder/tile_builder_data.h"

namespace brim::tiles {

using namespace TileBuilderConstants;

TileBuilderModel::TileBuilderModel(std::shared_ptr<progress::IGameModel> gameModel,
                                   std::shared_ptr<const BlocksLib> blocksLib)
    : _gameModel(std::move(gameModel)), _blocksLib(std::move(blocksLib)) {}

void TileBuilderModel::Initialize(Vec2i tilePlacement, const GenerateIndexes& generateIndexesAction) {
    auto data = _gameModel->GetCurrentMapTileData({tilePlacement.x, tilePlacement.y});
    // Tested before the members are set, so a failed call leaves a tile that is already open as it
    // was.
    if (!data) {
        throw ArgumentOutOfRangeException(
            fmt::format("The map has no tile at {},{}", tilePlacement.x, tilePlacement.y));
    }
    _data = std::move(data);
    _state = _gameModel->GetCurrentMapTileState({tilePlacement.x, tilePlacement.y});
    GenerateRowsInfo(generateIndexesAction);
    RefreshHeight();
    RefreshBlocksRemain();
}

void TileBuilderModel::Clear() {
    _data = nullptr;
    _state = nullptr;
    _rowsInfo.clear();  // Its blocks hold the tile's pictures.
    WasColored = false;
    CoinsSpendPerSession = 0;
    EarnedStarsPerSession = 0;
}

progress::TileState& TileBuilderModel::OpenState() const {
    return _state ? *_state : throw InvalidOperationException("No tile is open");
}

void TileBuilderModel::GenerateRowsInfo(const GenerateIndexes& generateIndexesAction) {
    _rowsInfo.clear();
    for (int height = 0; height < _data->Height; ++height) {
        RowInfo row{GenerateBlocksInfo(height)};
        generateIndexesAction(row.BlocksInfo, height);
        for (const auto& block : row.BlocksInfo) {
            // A coloured block adds 0 but still creates the entry, so at() in IsBlockTypeCompleted
            // finds 0 for a finished type and doesn't throw. Three blocks of one id, two of them
            // coloured, leave 1.
            row.BlockTypeRemain[block->Data->Id] += block->IsColored ? 0 : 1;
        }
        _rowsInfo.push_back(std::move(row));
    }
}

TileBlocks TileBuilderModel::GenerateBlocksInfo(int row) const {
    TileBlocks blocks;
    std::map<int, int> drawn;
    for (int x = 0; x < _data->Width; ++x) {
        for (int z = 0; z < _data->Depth; ++z) {
            const auto& cell = _data->GetBlock(x, row, z);
            if (const auto* type = cell.Id != 0 ? _blocksLib->GetBlockData(cell.Id) : nullptr) {
                // PlacementData points at the cell but shares ownership of the whole tile data, so
                // the cell stays valid after Clear while a block is held.
                blocks.push_back(std::make_shared<TileBlockInfo>(TileBlockInfo{
                    .Position = {x, z},
                    .Data = type,
                    .PlacementData = {_data, &cell},
                    .IsColored = _state->ContainsBlock(x, row, z),
                    .SavedSprite = GetBlockSprite(*type, cell, {x, row, z}, drawn),
                }));
            }
        }
    }
    return blocks;
}

// Tries three sources in turn: the variant kept in the state, the one the level fixes for the cell
// if the type has it, then one drawn per type. The drawn one isn't stored in the state here.
Sprite TileBuilderModel::GetBlockSprite(const BlockData& data, const core::BlockPlacementData& cell,
                                        progress::Coords3D position, std::map<int, int>& drawn) const {
    if (const int chosen = _state->GetVariationOfBlockImage(position.x, position.y, position.z); chosen != -1) {
        return data.GetSpriteAt(chosen);
    }
    if (cell.Variation && data.HasVariant(*cell.Variation)) {
        return data.GetSpriteAt(*cell.Variation);
    }
    const auto [variant, isNew] = drawn.try_emplace(data.Id, 0);
    if (isNew) {
        variant->second = random::Range(0, data.VariantCount());
    }
    return data.GetSpriteAt(variant->second);
}

bool TileBuilderModel::IsFullCompleted() const {
    const auto& state = OpenState();
    return state.AllLevelsCompleted(_data->Height);
}

// CompletedHight counts the finished layers, so it is also the index of the layer in work. On a
// complete tile of 3 layers it is 3, and taking 1 off gives 2, the last index in _rowsInfo.
int TileBuilderModel::CurrentHeight() const {
    return OpenState().CompletedHight - (IsFullCompleted() ? 1 : 0);
}

void TileBuilderModel::SaveBlock(progress::Coords3D blockCoord) {
    if (OpenState().ContainsBlock(blockCoord)) {
        return;
    }
    const auto& blocks = _rowsInfo.at(blockCoord.y).BlocksInfo;
    _state->AddBlock(blockCoord);
    const auto block = std::ranges::find(blocks, Vec2i(blockCoord.x, blockCoord.z), &TileBlockInfo::Position);
    if (block != blocks.end()) {
        (*block)->IsColored = true;
    }
}

// Call it once for each newly coloured block: it has no guard against repeats as SaveBlock has,
// and a count below 0 doesn't read as completed.
void TileBuilderModel::ReducedBlocksRemain(int blockId, int height) {
    --_rowsInfo.at(height).BlockTypeRemain.at(blockId);
}

bool TileBuilderModel::IsBlockTypeCompleted(int blockId, int height) const {
    return _rowsInfo.at(height).BlockTypeRemain.at(blockId) == 0;
}

// Stops at the first layer with a block left; a layer without blocks counts as finished. The
// search starts from layer 0 each time, so it relies on ContainsBlock being true for finished
// layers whose list is already cleared.
void TileBuilderModel::RefreshHeight() {
    auto& state = OpenState();
    int height = 0;
    for (; height < _data->Height && GetRemainBlocksIds(height).empty(); ++height) {
        state.ClearCompletedLayerBlockData(height);
    }
    state.CompletedHight = height;
}

void TileBuilderModel::RefreshBlocksRemain() {
    CurHeightBlocksRemain = static_cast<int>(GetRemainBlocksIds(CurrentHeight()).size());
}

TileBlocks TileBuilderModel::GetRemainBlocksIds(int heightLevel) const {
    TileBlocks remaining;
    for (const auto& block : _rowsInfo.at(heightLevel).BlocksInfo) {
        if (!OpenState().ContainsBlock(block->Position.x, heightLevel, block->Position.y)) {
            remaining.push_back(block);
        }
    }
    return remaining;
}

TileBlocks TileBuilderModel::GetAllRemainBlocks() const {
    TileBlocks remaining;
    for (int height = 0; height < std::ssize(_rowsInfo); ++height) {
        std::ranges::copy(GetRemainBlocksIds(height), std::back_inserter(remaining));
    }
    return remaining;
}

TileBlocks TileBuilderModel::GetRemainDecorationsIds() const {
    return GetRemainBlocksIds(SecondBaseLayer);
}

int TileBuilderModel::GetDecorationsAmount() const {
    return static_cast<int>(_rowsInfo.at(SecondBaseLayer).BlocksInfo.size());
}

TileBlocks TileBuilderModel::GetUncoloredGroupBlocksByBlockId(int blockId) const {
    auto blocks = _rowsInfo.at(CurrentHeight()).BlocksInfo;
    std::erase_if(blocks, [blockId](const auto& block) { return block->IsColored || block->Data->Id != blockId; });
    return blocks;
}

float TileBuilderModel::ColoredShare(int first, int end) const {
    const auto& state = OpenState();
    std::ptrdiff_t total = 0;
    std::ptrdiff_t colored = 0;
    for (int height = first; height < std::min(end, _data->Height); ++height) {
        total += std::ssize(_rowsInfo[height].BlocksInfo);
        // Finished layers lie below the others, so when one is met, every block summed so far is
        // coloured. With layers of 4 and 6 blocks, the first finished and 3 blocks drawn on the
        // second, colored goes to 4, then 7, and the share is 0.7.
        colored = height < state.CompletedHight
                      ? total
                      : colored + std::ranges::count(state.BlocksAlreadyDrawn, height, &progress::Coords3D::y);
    }
    if (total == 0) {
        // Layers without blocks are done as soon as the player reaches them.
        return state.CompletedHight >= std::min(first, _data->Height) ? 1.0f : 0.0f;
    }
    return std::min(static_cast<float>(colored) / static_cast<float>(total), 1.0f);
}

// The base layers together weigh one star, and the decorations two.
float TileBuilderModel::CalculateStarsProgress() const {
    // Slightly more than a third, so that one full star divided by 1.0 / 3 doesn't fall below 1
    // and get lost in the floor of CalculateStarsCount.
    constexpr float kOneStar = 0.33333334f;
    const float base = ColoredShare(FirstBaseLayer, SecondBaseLayer) + ColoredShare(SecondBaseLayer, DecorationLayer);
    // Each base layer gives up to 1/6 and the decorations up to 2/3. Finished base layers with
    // half of the decorations make 1/3 + 1/3, which is two stars.
    return base * kOneStar * 0.5f + ColoredShare(DecorationLayer, _data->Height) * kOneStar * 2;
}

int TileBuilderModel::CalculateStarsCount() const {
    return static_cast<int>(std::floor(static_cast<double>(CalculateStarsProgress()) / (1.0 / MaxStarsCount)));
}

}  // namespace brim::tiles
