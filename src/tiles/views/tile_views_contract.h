#pragma once

#include <string>
#include <vector>

#include "engine/async/task.h"
#include "engine/scene/scene_object.h"
#include "frame/view.h"
#include "tiles/builder/tile_builder_model_contract.h"

namespace brim::hud {
struct AtoBDataExtended;
}

namespace brim::tiles {

class TileBlockView;

// The blocks of a tile, in one row for each layer. A `height` names a row that has been added.
// Hiding the view empties it.
class ITileBuilderBlocksView : public virtual frame::IView {
public:
    using BlockSignal = Event<std::shared_ptr<TileBlockView>, std::shared_ptr<TileBlockInfo>>;

    virtual void HighlightBlocksEdit(int id, int height) = 0;
    virtual void StopAllEditHighlight() = 0;
    virtual void StopHighlight() = 0;
    virtual void HighlightBlocks(const std::vector<int>& ids, int height) = 0;
    virtual void HighlightBlocks(int id, int height) = 0;

    // Shows the blocks of that type and the coloured ones, and hides the rest of the row.
    virtual void ShowBlocks(int id, int height) = 0;

    // Every row up to and including that one.
    virtual void ShowRow(int height, bool isVisible) = 0;
    virtual void ShowRowBlocks(int height) = 0;
    virtual void AddBlocksRow(const TileBlocks& rowBlocks, int tileWidth) = 0;

    BlockSignal BlockClicked;
    BlockSignal BlockPointerEnter;
    BlockSignal BlockColoredClicked;
};

class IGeneralTileBuilderBlocksView : public virtual ITileBuilderBlocksView {};

class ITutorialTileBuilderBlocksView : public virtual IGeneralTileBuilderBlocksView {
public:
    // Null when there is no block at (x, layer, z).
    virtual SceneObject* GetBlockTransform(progress::Coords3D coord) const = 0;
};

class IDebugTileBuilderBlocksView {
public:
    virtual ~IDebugTileBuilderBlocksView() = default;
    virtual void ColorHoleLayerForDebug(int layer) = 0;
};

// The stage on which the tile is dragged and pinched.
class ITileBuilderView : public virtual frame::IView {
public:
    // Back to the whole tile: at once when forced, else gliding.
    virtual void ResetPos(bool force) = 0;
};

class IGeneralTileBuilderView : public virtual ITileBuilderView {};

// A feature is named as its GameFeature value is.
class IBackgroundView {
public:
    virtual ~IBackgroundView() = default;
    virtual void SetDefaultBackground() = 0;
    virtual void SetBackground(const std::string& feature) = 0;
};

// What the running campaign changes in the look and sound of the map and the tile screen.
class ICampaignLooks {
public:
    virtual ~ICampaignLooks() = default;

    // Empty while no campaign has a look of its own; otherwise as IBackgroundView names it.
    virtual std::string GetActiveFeatureWithSpecialBackgroundId() const = 0;

    // Sets the sound keys of colouring a block and of opening a tile, while a campaign has sounds of its own.
    virtual void ChooseColoringSounds(std::string& coloring, std::string& openTile) const = 0;

    // The music of a map and its tiles: a campaign's own while one has music of its own, otherwise the usual.
    virtual std::string ChooseMapMusic(const std::string& usual) const = 0;
};

class IWellDoneEffect : public virtual frame::IView {
public:
    using IView::SetActive;

    // The empty id asks for the default effect.
    virtual void SetActive(bool isActive, const std::string& featureId) = 0;
};

class ITileBackButtonView : public virtual frame::IAnimatedView {
public:
    virtual bool IsTooltipVisible() const = 0;
    virtual void SetIsTooltipVisible(bool isVisible) = 0;

    Event<> Clicked;
};

class ITileBackButtonTutorial : public virtual frame::IView {
public:
    virtual ui::Node& Transform() const = 0;
};

// The tile's progress bar and its three stars.
class ITileProgressView : public virtual frame::IView {
public:
    virtual void SetIsWellDone(bool isWellDone) = 0;

    // Ends when the well-done animation next does.
    virtual Task<> AnimationResult() const = 0;

    virtual void SetStarsProgress(float value) = 0;
    virtual void SetStarsAmount(int amount, bool animate) = 0;

    // The flight of one star from a block to its slot.
    virtual hud::AtoBDataExtended PrepareDataToAnimate(int starIndex, const SceneObject& startFlyPlace) const = 0;
};

}  // namespace brim::tiles
