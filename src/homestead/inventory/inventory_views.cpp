/*
 * Builds the inventory panel with its tabs, its message and a scrolling list that shows many rows
 * through a few reused row views. SetupSelector sizes the content for all rows and places the
 * first views; from then on each scroll runs Recycle, which moves views to new rows and asks
 * through DoReload for their cards. TopOf is the one source of row positions, so titles, rows and
 * content height agree.
 */
#include "homestead/inventory/inventory_views.h"

#include <algorithm>
#include <array>

#include "engine/anim/tween.h"
#include "homestead/inventory/inventory_items.h"
#include "homestead/inventory/inventory_layout.h"

namespace brim::homestead {
namespace {

// In the order of the groups, small first, as the cards are sorted; a group beyond these would get
// no title.
constexpr std::array kSeparatorTitles = {"Small Decorations", "Large Decorations"};
constexpr float kRowGap = 18;
constexpr float kRowPitch = layout::kCardSize.y + kRowGap;
constexpr float kSeparatorHeight = 56;
constexpr float kTabSpacing = 10;

}  // namespace

void HomesteadInventoryMenuView::Initialize(const std::vector<HomesteadBlocksCategories>& blocksCategories) {
    // Makes a repeated call replace the tabs and not add to them.
    CleanMenu();
    for (const auto category : blocksCategories) {
        _tabs.push_back(Owner().AddChild(NameOf(category)).Add<HomesteadTabButton>());
        _tabs.back()->InitializeTab(category);
    }
}

void HomesteadInventoryMenuView::CleanMenu() {
    _tabs.clear();
    Owner().DestroyChildren();
}

void HomesteadInventorySelector::Build(ui::Node& root) {
    _scroll = root.Add<ui::ScrollView>(ui::ScrollView::Axis::Vertical);
    _scroll->Scrolled.Add(this, &HomesteadInventorySelector::Recycle);
}

void HomesteadInventorySelector::SetupSelector(int totalRows, std::vector<int> separatorIndexes) {
    // Counted before the move below empties separatorIndexes. Two groups and ten rows give 2 + 3 =
    // 5 views; four rows give 4.
    const int views = std::min(static_cast<int>(separatorIndexes.size()) + MaxItemInScreen, totalRows);
    _totalRows = totalRows;
    // A single group needs no title. This must be set before TopOf is called, which counts the
    // titles.
    _separatorRows = separatorIndexes.size() > 1 ? std::move(separatorIndexes) : std::vector<int>();
    // The top of the row after the last one, which leaves one kRowGap under the last cards.
    auto& content = _scroll->Content().SetSizeDelta({0, TopOf(totalRows)});
    for (std::size_t group = 0; group < std::min(_separatorRows.size(), kSeparatorTitles.size()); ++group) {
        // The title starts 62 above its row and is 56 high, which leaves 6 between them.
        kit::TextIn(content, {layout::kPanelSize.x, kSeparatorHeight}, kSeparatorTitles[group], theme::Small)
            ->Owner()
            .Place(anchor::Top, {0, kSeparatorHeight + kRowGap / 3 - TopOf(_separatorRows[group])});
    }
    for (int row = 0; row < views; ++row) {
        _rowViews.push_back(content.AddChild("Row").SetSize({0, layout::kCardSize.y}).Add<InventoryItemView>());
        PlaceRow(*_rowViews.back(), row);
    }
}

void HomesteadInventorySelector::ClearSelector() {
    // With no views and no rows left, a Scrolled raised by the reset below finds nothing to
    // recycle.
    _rowViews.clear();
    _totalRows = 0;
    _scroll->StopMovement();
    _scroll->SetOffset(0);
    _scroll->Content().SetSizeDelta({}).DestroyChildren();
}

float HomesteadInventorySelector::TopOf(int row) const {
    // A group's first row counts its own title too. With groups at 0 and 2, row 1 is at 18 + 280 +
    // 56 = 354 and row 2 at 18 + 560 + 112 = 690.
    const auto titlesAbove = std::ranges::count_if(_separatorRows, [row](int first) { return first <= row; });
    return kRowGap + static_cast<float>(row) * kRowPitch + static_cast<float>(titlesAbove) * kSeparatorHeight;
}

void HomesteadInventorySelector::PlaceRow(InventoryItemView& view, int row) const {
    view.Row = row;
    view.Owner().Place(anchor::Top, {0, -TopOf(row)});
}

void HomesteadInventorySelector::Recycle() {
    const int views = static_cast<int>(_rowViews.size());
    int first = 0;
    // Moves on while the next row's top is already above the visible edge, but never so far that
    // the views run past the last row.
    while (first + views < _totalRows && TopOf(first + 1) < _scroll->Offset()) {
        ++first;
    }
    for (int row = first; row < first + views; ++row) {
        // With five views, going from first row 0 to 1 changes only view 0, which takes row 5, as
        // 5 % 5 = 0.
        if (auto& view = *_rowViews[row % views]; view.Row != row) {
            PlaceRow(view, row);
            view.DoReload(view, row);
        }
    }
}

void HomesteadInventoryView::Build(ui::Node& root) {
    _panel = Shared(&kit::Panel(root, layout::kPanelSize, theme::Panel).Place(anchor::Bottom));
    _menu = kit::Row(*_panel, kTabSpacing)
                .Place(anchor::Top, {0, layout::kTabSize.y + kTabSpacing})
                .Add<HomesteadInventoryMenuView>();
    _selector = _panel->AddChild("Selector").Stretch({14, 14, 10, 24}).Add<HomesteadInventorySelector>();
    _message = kit::TextIn(*_panel, layout::kPanelSize - 4 * theme::Gap);
    _message->SetFlow(ui::Label::Flow::Wrap);
    HideMessageInfo();
}

void HomesteadInventoryView::OnEnable() {
    // The panel is null until Build has run. It starts lower by its own height and that of the
    // tabs, so both slide in together.
    if (_panel) {
        tween::MoveTo(_panel->SetAnchoredPosition({0, -layout::kAboveInventory}), {0, theme::Margin}, 0.4f,
                      ease::OutCubic);
    }
}

void HomesteadInventoryView::ShowMessageInfo(std::string text) {
    _message->Owner().SetActive(true);
    _message->SetText(std::move(text));
}

}  // namespace brim::homestead
