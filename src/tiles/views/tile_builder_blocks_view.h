#pragma once

#include "frame/view_component.h"
#include "tiles/views/tile_block_view.h"
#include "tiles/views/tile_views_contract.h"

namespace brim::tiles {

// Lays a tile's blocks out on the isometric grid, a row for each layer, and relays their taps.
// It scales itself so that a square tile is kTileSpan wide, with the ground's surface around its origin.
class TileBuilderBlocksView : public frame::ViewComponent,
                              public virtual ITileBuilderBlocksView,
                              public IDebugTileBuilderBlocksView {
public:
    static constexpr float kTileSpan = 1040;

    void SetActive(bool isActive) override;

    void HighlightBlocksEdit(int id, int height) override;
    void StopAllEditHighlight() override;
    void StopHighlight() override;
    void HighlightBlocks(const std::vector<int>& ids, int height) override;
    void HighlightBlocks(int id, int height) override { HighlightBlocks(std::vector{id}, height); }
    void ShowBlocks(int id, int height) override;
    void ShowRow(int height, bool isVisible) override;
    void ShowRowBlocks(int height) override;
    void AddBlocksRow(const TileBlocks& rowBlocks, int tileWidth) override;
    void ColorHoleLayerForDebug(int layer) override;

protected:
    using Blocks = std::vector<std::shared_ptr<TileBlockView>>;

    Blocks GetRowBlocks(int height) const { return _rowBlocks.at(height); }
    Blocks GetAllBlocks() const;

    // One for each layer; the last serves all that are higher.
    std::vector<TileBlockTemplate> _blockTemplates = {TileBlockTemplate::Solid(), TileBlockTemplate::Ghost()};
    std::vector<std::shared_ptr<ui::Node>> Rows;

private:
    ui::Node& AddRow();
    void CreateAndInitBlockView(ui::Node& parent, const std::shared_ptr<TileBlockInfo>& blockInfo, int height,
                                int tileWidth);

    // The block views of each row, in the order they were made; a row has no others.
    std::vector<Blocks> _rowBlocks;
};

class GeneralTileBuilderBlocksView final : public TileBuilderBlocksView, public ITutorialTileBuilderBlocksView {
public:
    SceneObject* GetBlockTransform(progress::Coords3D coord) const override;
};

}  // namespace brim::tiles
