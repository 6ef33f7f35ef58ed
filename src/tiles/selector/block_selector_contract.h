#pragma once

#include <memory>
#include <vector>

#include "engine/gfx/texture.h"
#include "engine/scene/scene_object.h"
#include "frame/view.h"

namespace brim::tiles {

class BlockButton;
struct BlockData;

struct BlockButtonInfo {
    const tiles::BlockData* BlockData = nullptr;
    bool IsCompleted = false;
    bool IsDecoration = false;  // Only then does the price show.
    double Price = 0;
    // The picture of the next block of the type to colour, so that the button shows what a tap will place. None: a
    // variant at random.
    Sprite Picture;
};

// The strip with one button for each block type of the layer. An id without a button is ignored.
class IBlockSelector : public virtual frame::IAnimatedView {
public:
    // A new object that stands on the strip's upper edge. The caller builds its list there, and destroys it.
    virtual ui::Node& CreateBlockSelectorDropDown() = 0;

    virtual void SetButtons(const std::vector<BlockButtonInfo>& buttons) = 0;
    virtual void SelectButton(int blockId) = 0;
    virtual void MarkCompleted(int blockId) = 0;
    virtual void Clean() = 0;

    // Within a layer the strip scrolls only while its last button is out of sight.
    virtual void SnapToNextUncompletedBlock(bool isLayerInit) = 0;

    Event<std::shared_ptr<BlockButton>, const BlockData&> BlockButtonClicked;
};

class IBlockButtonTutorial {
public:
    virtual ~IBlockButtonTutorial() = default;
    virtual bool IsCompleted() const = 0;
    virtual bool IsActiveAndEnabled() const = 0;
    virtual bool IsSelected() const = 0;
    virtual ui::Node& ButtonRect() const = 0;
    virtual ui::Node& HighlightRect() const = 0;  // The block's picture.

    Event<> Clicked;
};

class IBlockSelectorTutorial {
public:
    virtual ~IBlockSelectorTutorial() = default;
    virtual void PressBlockWithId(int blockId) = 0;
    virtual std::vector<std::shared_ptr<IBlockButtonTutorial>> GetTileButtons() const = 0;
};

}  // namespace brim::tiles
