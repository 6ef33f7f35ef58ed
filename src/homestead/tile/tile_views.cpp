#include "homestead/tile/tile_views.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "homestead/hud/homestead_look.h"
#include "homestead/inventory/inventory_layout.h"
#include "tiles/views/tile_screen_layout.h"

namespace brim::homestead {
namespace {

constexpr float kMoveSeconds = 0.4f;
constexpr Vec2 kSubmitSize{340, 120};

float InSine(float t) {
    return 1 - std::cos(t * std::numbers::pi_v<float> / 2);
}

}  // namespace

void HomesteadTileBuilderView::Build(ui::Node& root) {
    _firstScreen = Shared(
        &root.AddChild("FirstScreen").Stretch({.Top = look::kBelowTopPanel, .Bottom = tiles::layout::kAboveSelector}));
    _secondScreen = Shared(
        &root.AddChild("SecondScreen").Stretch({.Top = look::kBelowTopPanel, .Bottom = layout::kAboveInventory}));
    Base().Viewport().SetAnchors(anchor::Center, anchor::Center);
    MoveToFirstScreen(false);
}

void HomesteadTileBuilderView::SetActive(bool isActive) {
    BaseTileBuilderViewDecorator::SetActive(isActive);
    ResetPos(true);
}

const float HomesteadTileBuilderView::kSubmitFooting = kSubmitSize.y + theme::Gap;

void HomesteadTileBuilderView::MoveToScreenContainer(bool isAnimated, const ui::Node& screenContainer) {
    MoveTo(isAnimated, screenContainer, 0);
}

void HomesteadTileBuilderView::MoveTo(bool isAnimated, const ui::Node& screenContainer, float footing) {
    _move.Kill();
    _fromFooting = glm::mix(_fromFooting, _footing, _wayGone);
    _footing = footing;
    _container = Shared(&screenContainer);
    _fromPosition = Base().Viewport().AnchoredPosition();
    _fromSize = Base().Viewport().SizeDelta();
    _wayGone = isAnimated ? 0 : 1;
    if (isAnimated) {
        _move = tween::Run(Owner(), kMoveSeconds, InSine, [this](float way) { _wayGone = way; });
    }
}

void HomesteadTileBuilderView::BeginLayout() {
    const Rect target = _container->WorldRect();
    const Vec2 position = Owner().InverseTransformPoint({target.Center(), 0});
    const Vec2 size = target.Size() / Vec2(Owner().WorldScale());
    const Vec2 room = glm::mix(_fromSize, size, _wayGone);
    Base().Viewport().SetAnchoredPosition(glm::mix(_fromPosition, position, _wayGone)).SetSizeDelta(room);
    Base().FitInto(room, glm::mix(_fromFooting, _footing, _wayGone));
}

// A block is filled as the finger lands, and is then deaf to the click. Lifting the finger there still ends a tap.
void HomesteadTileBuilderBlocksView::AddBlocksRow(const tiles::TileBlocks& rowBlocks, int tileWidth) {
    TileBuilderBlocksView::AddBlocksRow(rowBlocks, tileWidth);
    for (const auto& block : GetRowBlocks(static_cast<int>(Rows.size()) - 1)) {
        block->PointerEntered.Add(this, [this](tiles::TileBlockView& touched) { _touchedEmpty = &touched; });
        block->Owner().Get<PointerListener>()->Released.Add(this, [this, &view = *block](const Pointer& pointer) {
            if (std::exchange(_touchedEmpty, nullptr) == &view && view.IsColored && !pointer.IsDragging) {
                view.Clicked(view);
            }
        });
    }
}

std::shared_ptr<tiles::TileBlockView> HomesteadTileBuilderBlocksView::GetBlock(int blockId, int height) const {
    const auto blocks = GetBlocks({blockId}, height);
    return blocks.empty() ? nullptr : blocks.front();
}

HomesteadTileBuilderBlocksView::Blocks HomesteadTileBuilderBlocksView::GetBlocks(const std::vector<int>& blockIds,
                                                                                 int height) const {
    auto blocks = GetRowBlocks(height);
    std::erase_if(blocks, [&](const auto& block) { return std::ranges::count(blockIds, block->Id) == 0; });
    return blocks;
}

void HomesteadTileSubmitButtonView::Build(ui::Node& root) {
    _button = kit::PrimaryButton(kit::Portrait(root), "Submit");
    Transform().SetSize(kSubmitSize).Place(anchor::BottomRight, {-theme::Margin, layout::kAboveInventory});
    _tutorialPlaceholder = Shared(&Transform().AddChild("TutorialPlaceholder").Place(anchor::Bottom, {0, 30}));
    _button->Clicked.Add(this, [this] { Clicked(); });
}

void HomesteadTileSubmitButtonView::SetIsEnabled(bool isEnabled) {
    const Color color = isEnabled ? theme::Green : theme::Grey;
    _button->SetInteractable(isEnabled);
    _button->Face().Get<ui::Box>()->Style = theme::Raised(color);
    _button->Face().GetInChildren<ui::Label>()->SetStyle(theme::OnColor(theme::Strong, color));
    if (isEnabled) {
        kit::Pulse(Transform());
    }
}

}  // namespace brim::homestead
