/*
 * Lays out the block buttons in one scrolling row and keeps their selected, completed and
 * beckoning states in step. SetButtons replaces the whole row and leaves it shifted, so a snap
 * with isLayerInit set is expected straight after it. Selection and completion then work through
 * the map from block id to button, and each change decides anew which button beckons. A press only
 * raises BlockButtonClicked; the button becomes selected when the listener calls SelectButton.
 */
#include "tiles/selector/block_selector_view.h"

#include <algorithm>

#include "engine/gfx/screen.h"
#include "engine/kit/controls.h"
#include "engine/text/number_format.h"
#include "frame/logging/logger.h"
#include "hud/widgets/layout_tools.h"
#include "tiles/data/blocks_lib.h"
#include "tiles/views/tile_screen_layout.h"

namespace brim::tiles {
namespace {

const auto Log = frame::LogManager::GetLogger("BlockSelectorView");

constexpr float kWidth = 1024;
constexpr float kSpacing = 26;
constexpr float kEntranceShift = 200;

}  // namespace

void BlockSelectorView::Build(ui::Node& root) {
    auto& strip =
        kit::Panel(root, {kWidth, layout::kSelectorHeight}, theme::Panel).Place(anchor::Bottom, {0, theme::Margin});
    _appearance = strip.Add<hud::UIAppearance>(
        hud::UIAppearance::Options{.OffScreen = {0, -layout::kAboveSelector}, .MovesRect = true});
    _scrollRect = kit::ScrollRow(strip.AddChild("Window").Stretch({.Left = 14, .Right = 14, .Bottom = 10}), kSpacing);
}

void BlockSelectorView::Show(bool isActive, bool isAnimated) {
    // An animated hide would leave the object active, as switching it off here would cut the
    // movement short. SetActiveAnimated does not ask for one.
    if (!isAnimated || isActive) {
        Owner().SetActive(isActive);
    }
    _appearance->Show(isActive, isAnimated);
}

ui::Node& BlockSelectorView::CreateBlockSelectorDropDown() {
    // The node's bottom edge sits on the strip's top edge, so the list opens upwards. As a child
    // of the strip's own node it also slides in with it.
    return _appearance->Owner().AddChild("DropDown").SetAnchors(anchor::Top, anchor::Top).SetPivot(anchor::Bottom);
}

void BlockSelectorView::SetButtons(const std::vector<BlockButtonInfo>& buttons) {
    ClearButtons();
    for (int index = 0; index < std::ssize(buttons); ++index) {
        AddButton(buttons[index], index);
    }
    // Both calls need the finished row: the margin depends on the number of buttons, and the
    // beckoning on which of them are completed.
    CenterShortRow();
    BeckonToNextButton();

    // The snap that follows brings the row in from the right.
    auto& row = _scrollRect->Content();
    row.SetAnchoredPosition(row.AnchoredPosition() + Vec2(kEntranceShift, 0));
}

void BlockSelectorView::AddButton(const BlockButtonInfo& info, int index) {
    const auto button = _scrollRect->Content().AddChild("BlockButton " + std::to_string(index + 1)).Add<BlockButton>();
    button->InitBlockTile(*info.BlockData, index, info.Picture);
    button->SetIsPriceVisible(info.IsDecoration);
    button->SetPrice(info.Price);
    button->SetCompleted(info.IsCompleted);
    button->Index = index;
    // The button is captured as a plain pointer: a shared one, held by the button's own event,
    // would keep the button alive for good.
    button->Clicked.Add(
        this, [this, pressed = button.get(), type = info.BlockData] { BlockButtonClicked(Shared(pressed), *type); });
    // Keyed by id, so two infos with the same id would put two buttons in the row but leave only
    // the later one in the map.
    _blockButtons[info.BlockData->Id] = button;
}

// They leave the layout now, though they are only destroyed at the end of the frame.
void BlockSelectorView::ClearButtons() {
    for (const auto& button : _scrollRect->Content().Children()) {
        button->SetActive(false);
    }
    _scrollRect->Content().DestroyChildren();
    // Emptied along with the row, so that no later selection, snap or tutorial call reaches a
    // button that is about to be destroyed.
    _blockButtons.clear();
}

void BlockSelectorView::CenterShortRow() {
    // The last button has no gap after it, hence the spacing taken off. Were buttons 100 wide,
    // three would take 3 * 126 - 26 = 352, and in a viewport of 1000 the margin would be 324.
    const float length = static_cast<float>(_blockButtons.size()) * (BlockButton::kSize.x + kSpacing) - kSpacing;
    // A row longer than the viewport gives a negative half, and the maximum then keeps one spacing
    // at each end.
    const float margin = std::max((_scrollRect->Viewport().Size().x - length) / 2, kSpacing);
    _scrollRect->Content().Get<ui::Layout>()->Padding = {.Left = margin, .Right = margin};
}

void BlockSelectorView::SelectButton(int blockId) {
    // Every button is visited, so the earlier choice is cleared in the same pass. An id that is
    // not in the row leaves nothing selected.
    for (const auto& [id, button] : _blockButtons) {
        button->SetSelected(id == blockId);
    }
    BeckonToNextButton();
}

void BlockSelectorView::MarkCompleted(int blockId) {
    if (const auto* button = Find(_blockButtons, blockId)) {
        (*button)->SetCompleted(true);
        // Finishing the selected block frees the player's hand, so the beckoning may have to start
        // on the next button.
        BeckonToNextButton();
    }
}

// Only while the player has nothing in hand to colour with.
void BlockSelectorView::BeckonToNextButton() {
    // A button that is selected but already completed does not count as busy, so the next one
    // beckons even before the selection moves.
    const bool isBusy = std::ranges::any_of(
        _blockButtons, [](const auto& entry) { return entry.second->IsSelected() && !entry.second->IsCompleted(); });
    // Null matches no button, so the loop below then stops all beckoning. The same happens when
    // every block is completed.
    const auto* next = isBusy ? nullptr : FirstUncompleted();
    for (const auto& [id, button] : _blockButtons) {
        button->SetBeckoning(button.get() == next);
    }
}

BlockButton* BlockSelectorView::FirstUncompleted() const {
    const auto found =
        std::ranges::find_if(_blockButtons, [](const auto& entry) { return !entry.second->IsCompleted(); });
    return found == _blockButtons.end() ? nullptr : found->second.get();
}

void BlockSelectorView::SnapToNextUncompletedBlock(bool isLayerInit) {
    // Within a layer the strip moves only while its last button is out of sight. A new layer skips
    // that condition, because SetButtons has pushed even a short row aside.
    if (!CheckIsAvailableScrollSnapping() && !isLayerInit) {
        return;
    }
    if (const auto* next = FirstUncompleted()) {
        hud::ScrollRectExtensions::SnapToXPositionToBringChildIntoView(*_scrollRect, next->Owner());
    } else {
        Log.Info("NextBlock in scroll content is Null");
    }
}

bool BlockSelectorView::CheckIsAvailableScrollSnapping() const {
    // Answered before back() is called below, which needs at least one button.
    if (_blockButtons.empty()) {
        Log.Error("LastBlockItem in scroll content is Null");
        return false;
    }
    // The strip runs on past the viewport while the far edge of its last button does: a button half cut off at
    // the end would otherwise count as in sight, and the strip would not bring the next one wholly into view.
    const Rect last = _blockButtons.back().second->Owner().WorldRect();
    const bool isOutOfSight = !hud::ScrollRectExtensions::CheckIsLastItemVisibleIntoViewPort(
        *_scrollRect, screen::FromWorld(Vec2(last.Max.x, last.Center().y)));
    Log.Info("IsAvailableSnapping:" + ToText(isOutOfSight));
    return isOutOfSight;
}

// Raises the button's own event, so a press made from code takes the same path as a tap: sound,
// selection and the event up the tree all follow. An id without a button does nothing.
void BlockSelectorView::PressBlockWithId(int blockId) {
    if (const auto* button = Find(_blockButtons, blockId)) {
        (*button)->Clicked();
    }
}

// The list is a snapshot in row order; a later SetButtons does not change one already handed out.
std::vector<std::shared_ptr<IBlockButtonTutorial>> BlockSelectorView::GetTileButtons() const {
    std::vector<std::shared_ptr<IBlockButtonTutorial>> buttons;
    for (const auto& [id, button] : _blockButtons) {
        buttons.push_back(button);
    }
    return buttons;
}

}  // namespace brim::tiles
