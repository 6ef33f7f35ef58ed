#pragma once

#include "engine/kit/kit.h"
#include "homestead/tile/homestead_tile_views_contract.h"
#include "tiles/views/tile_builder_blocks_view.h"
#include "tiles/views/tile_builder_view.h"

namespace brim::homestead {

// The viewport follows its container, so the tile keeps its place when the window changes shape; in a landscape
// window the tile grows into the height that the panels leave it, as on the tile screen.
class HomesteadTileBuilderView final : public tiles::BaseTileBuilderViewDecorator, public IHomesteadTileBuilderView {
public:
    void SetActive(bool isActive) override;
    void MoveToFirstScreen(bool isAnimated) override { MoveTo(isAnimated, *_firstScreen, 0); }
    void MoveToSecondScreen(bool isAnimated) override { MoveTo(isAnimated, *_secondScreen, kSubmitFooting); }
    void MoveToScreenContainer(bool isAnimated, const ui::Node& screenContainer) override;

protected:
    void Build(ui::Node& root) override;
    void BeginLayout() override;

private:
    // Beside the tile among the cards stands the submit button, which the tile grows no lower than.
    static const float kSubmitFooting;

    void MoveTo(bool isAnimated, const ui::Node& screenContainer, float footing);

    std::shared_ptr<ui::Node> _firstScreen;
    std::shared_ptr<ui::Node> _secondScreen;
    std::shared_ptr<const ui::Node> _container;
    Vec2 _fromPosition;
    Vec2 _fromSize;
    float _footing = 0;
    float _fromFooting = 0;
    float _wayGone = 1;
    Tween _move;
};

class HomesteadTileBuilderBlocksView final : public tiles::TileBuilderBlocksView,
                                             public IHomesteadTileBuilderBlocksView {
public:
    void AddBlocksRow(const tiles::TileBlocks& rowBlocks, int tileWidth) override;
    std::shared_ptr<tiles::TileBlockView> GetBlock(int blockId, int height) const override;
    Blocks GetBlocks(const std::vector<int>& blockIds, int height) const override;

private:
    const tiles::TileBlockView* _touchedEmpty = nullptr;  // Only ever compared.
};

class HomesteadTileSubmitButtonView final : public frame::ViewComponent, public IHomesteadTileSubmitButtonView {
public:
    ui::Node& Transform() const override { return _button->Owner(); }
    ui::Node& TutorialPlaceholder() const override { return *_tutorialPlaceholder; }
    void SetIsEnabled(bool isEnabled) override;

protected:
    void Build(ui::Node& root) override;

private:
    kit::Button _button;
    std::shared_ptr<ui::Node> _tutorialPlaceholder;
};

}  // namespace brim::homestead
