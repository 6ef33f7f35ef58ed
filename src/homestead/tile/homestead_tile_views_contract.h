#pragma once

#include "tiles/views/tile_views_contract.h"

namespace brim::homestead {

// The stage of a mission's tile. It stands lower while the ground is coloured, and higher above the inventory.
class IHomesteadTileBuilderView : public virtual tiles::ITileBuilderView {
public:
    virtual void MoveToFirstScreen(bool isAnimated) = 0;
    virtual void MoveToSecondScreen(bool isAnimated) = 0;

    // Centres the tile in a rectangle of any canvas.
    virtual void MoveToScreenContainer(bool isAnimated, const ui::Node& screenContainer) = 0;
};

class IHomesteadTileBuilderBlocksView : public virtual tiles::ITileBuilderBlocksView {
public:
    // The first of that type in the row, or null.
    virtual std::shared_ptr<tiles::TileBlockView> GetBlock(int blockId, int height) const = 0;
    virtual std::vector<std::shared_ptr<tiles::TileBlockView>> GetBlocks(const std::vector<int>& blockIds,
                                                                         int height) const = 0;
};

class IHomesteadTileSubmitButtonView : public virtual frame::IView {
public:
    virtual ui::Node& Transform() const = 0;
    virtual ui::Node& TutorialPlaceholder() const = 0;
    virtual void SetIsEnabled(bool isEnabled) = 0;

    Event<> Clicked;
};

}  // namespace brim::homestead
