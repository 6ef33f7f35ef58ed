/*
 * Turns a tile's block data into hidden rows of block views, then shows, highlights or destroys
 * them. AddBlocksRow must be called from the ground up, since a row's height is the number of rows
 * already there. Rows holds the nodes and _rowBlocks the views at the same index, so the two must
 * grow and empty together. Taps leave as signals that carry the view and its TileBlockInfo.
 */
#include "tiles/views/tile_builder_blocks_view.h"

#include <algorithm>
#include <tuple>

#include <fmt/core.h>

#include "tiles/data/isometry.h"

namespace brim::tiles {
namespace {

// Back to front; at the same depth big blocks first, then from the left.
TileBlocks SortToDrawBlocks(TileBlocks blocks) {
    // The key is z - x, as Position.y holds the cell's z: (2, 0) gives -2 and comes before (0, 1),
    // which gives 1. False sorts before true, hence big blocks lead at equal depth.
    std::ranges::stable_sort(blocks, {}, [](const auto& block) {
        return std::tuple(block->Position.y - block->Position.x, block->Data->Size == BlockSizeType::OneByOne,
                          block->Position.x);
    });
    return blocks;
}

Vec2 GetBlockPosition(progress::Coords3D coord, int tileWidth) {
    return isometry::Project(coord) - Vec2(isometry::BlockDeltaX * (tileWidth - 1), 0);
}

}  // namespace

void TileBuilderBlocksView::SetActive(bool isActive) {
    ViewComponent::SetActive(isActive);
    if (!isActive) {
        _rowBlocks.clear();
        for (const auto& row : std::exchange(Rows, {})) {
            row->SetActive(false);
            row->Destroy();
        }
    }
}

void TileBuilderBlocksView::AddBlocksRow(const TileBlocks& rowBlocks, int tileWidth) {
    Owner().SetLocalScale(kTileSpan / static_cast<float>(isometry::BlockWidth * std::max(tileWidth, 1)));
    const int height = static_cast<int>(Rows.size());
    auto& row = AddRow();
    for (const auto& block : SortToDrawBlocks(rowBlocks)) {
        CreateAndInitBlockView(row, block, height, tileWidth);
    }
}

ui::Node& TileBuilderBlocksView::AddRow() {
    auto& row = Owner().AddChild(fmt::format("Row {0}", Rows.size()));
    row.SetActive(false);
    Rows.push_back(Shared(&row));
    _rowBlocks.emplace_back();
    return row;
}

void TileBuilderBlocksView::CreateAndInitBlockView(ui::Node& parent, const std::shared_ptr<TileBlockInfo>& blockInfo,
                                                   int height, int tileWidth) {
    const progress::Coords3D coord{blockInfo->Position.x, height, blockInfo->Position.y};
    const Vec2 cell = GetBlockPosition(coord, tileWidth);
    const Vec2 colored = cell + Vec2(blockInfo->PlacementData->XOffset, blockInfo->PlacementData->YOffset);
    const bool isBig = blockInfo->Data->Size == BlockSizeType::TwoByTwo;
    const Vec2 uncolored = cell - Vec2(isBig ? TileBlockView::kBigOutlineShift : 0, 0);

    // With two templates row 0 takes index 0 and row 3 takes index 1. The list must not be empty,
    // or size() - 1 wraps round.
    const auto& look = _blockTemplates[std::min<std::size_t>(height, _blockTemplates.size() - 1)];
    const auto view =
        parent.AddChild(fmt::format("Block:[{0},{1},{2}]", coord.x, coord.y, coord.z)).Add<TileBlockView>(look);
    _rowBlocks.back().push_back(view);
    view->Coord = coord;
    // Must be set before Init, which for a coloured block reaches ShowColored and moves the block
    // to ColoredPosition.
    view->ColoredPosition = {colored, 0};
    view->SetIsActive(blockInfo->IsColored);
    view->Init(blockInfo->Index, {blockInfo->IsColored ? colored : uncolored, 0}, *blockInfo->Data,
               blockInfo->SavedSprite, blockInfo->IsColored);

    // The handler keeps its own copy of the blockInfo pointer, because the reference ends with
    // this call. The signal is held by reference and must outlive the handler.
    const auto relayTo = [&blockInfo](BlockSignal& signal) {
        return [&signal, blockInfo](TileBlockView& block) { signal(Shared(&block), blockInfo); };
    };
    view->PointerEntered.Add(this, relayTo(BlockPointerEnter));
    view->Clicked.Add(this, relayTo(BlockClicked));
    view->ColoredClicked.Add(this, relayTo(BlockColoredClicked));
}

TileBuilderBlocksView::Blocks TileBuilderBlocksView::GetAllBlocks() const {
    Blocks all;
    for (int height = 0; height < std::ssize(Rows); ++height) {
        // GetRowBlocks returns a copy, so the move empties that and leaves _rowBlocks intact.
        std::ranges::move(GetRowBlocks(height), std::back_inserter(all));
    }
    return all;
}

// Works on the whole stack up to height, also when hiding: ShowRow(2, false) hides rows 0, 1 and 2
// and leaves row 3 as it was.
void TileBuilderBlocksView::ShowRow(int height, bool isVisible) {
    for (int below = 0; below <= height; ++below) {
        Rows.at(below)->SetActive(isVisible);
    }
}

void TileBuilderBlocksView::ShowRowBlocks(int height) {
    for (const auto& block : GetRowBlocks(height)) {
        block->SetIsActive(true);
    }
}

void TileBuilderBlocksView::ShowBlocks(int id, int height) {
    for (const auto& block : GetRowBlocks(height)) {
        block->SetIsActive(block->Id == id || block->IsColored);
    }
}

void TileBuilderBlocksView::HighlightBlocks(const std::vector<int>& ids, int height) {
    for (const auto& block : GetRowBlocks(height)) {
        // Blocks not in ids lose their highlight, so each call replaces the last one for this row;
        // coloured blocks ignore it.
        block->SetHighlight(std::ranges::find(ids, block->Id) != ids.end());
    }
}

void TileBuilderBlocksView::StopHighlight() {
    for (const auto& block : GetAllBlocks()) {
        block->SetHighlight(false);
    }
}

void TileBuilderBlocksView::HighlightBlocksEdit(int id, int height) {
    for (const auto& block : GetRowBlocks(height)) {
        if (block->Id == id) {
            block->SetIsEditMode(true);
        }
    }
}

void TileBuilderBlocksView::StopAllEditHighlight() {
    for (const auto& block : GetAllBlocks()) {
        block->SetIsEditMode(false);
    }
}

void TileBuilderBlocksView::ColorHoleLayerForDebug(int layer) {
    for (const auto& block : GetRowBlocks(layer)) {
        if (!block->IsColored) {
            block->SetIsActive(true);
            block->SetHighlight(true);
            block->OnPointerClick();
        }
    }
}

SceneObject* GeneralTileBuilderBlocksView::GetBlockTransform(progress::Coords3D coord) const {
    const auto blocks = GetAllBlocks();
    const auto found = std::ranges::find(blocks, coord, &TileBlockView::Coord);
    // Null when no block stands at coord, for instance after SetActive(false) has cleared the
    // rows.
    return found == blocks.end() ? nullptr : &(*found)->Owner();
}

}  // namespace brim::tiles
