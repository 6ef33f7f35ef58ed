/*
 * Arranges child nodes in two passes. BeginLayout first stretches the children that fill across,
 * and EndLayout then measures all that take part, gives each a cell, fits the object to the
 * content if asked, and places the children by Alignment.
 */
#include "engine/ui/layout.h"

#include <algorithm>

namespace brim::engine::ui {
namespace {

bool IsTreated(const Node& child, LayoutItem::Mode mode) {
    const auto item = child.Get<LayoutItem>();
    return item && item->Treatment == mode;
}

}  // namespace

void Layout::BeginLayout() {
    // A row is filled in height, a column or a grid in width.
    const int across = Arrangement == Kind::Row ? 1 : 0;
    for (const auto& child : Owner().Children()) {
        if (IsTreated(*child, LayoutItem::Mode::FillsAcross)) {
            Vec2 size = child->Size();
            size[across] = (Owner().Size() - Margins())[across];
            child->SetSize(size);
        }
    }
}

void Layout::EndLayout() {
    // Each child gets a cell, measured rightwards and downwards from the content's top left corner.
    std::vector<std::pair<Node*, Rect>> cells;
    Vec2 largest;
    for (const auto& child : Owner().Children()) {
        if (child->ActiveSelf() && !IsTreated(*child, LayoutItem::Mode::Ignored)) {
            cells.emplace_back(child.get(), Rect{{}, child->Size()});
            largest = glm::max(largest, cells.back().second.Max);
        }
    }
    Vec2 content;
    const int columns = std::max(Columns, 1);
    for (int index = 0; auto& [child, cell] : cells) {
        // Heights of 40 and 60 with a spacing of 10 give a column the cells 0 to 40 and 50 to 110.
        // Until its new cell is assigned, cell.Max still holds the child's size.
        const Vec2 next = index == 0 ? Vec2() : content + Spacing;
        switch (Arrangement) {
            case Kind::Row: cell = {{next.x, 0}, {next.x + cell.Max.x, largest.y}}; break;
            case Kind::Column: cell = {{0, next.y}, {largest.x, next.y + cell.Max.y}}; break;
            case Kind::Grid:
                // With 3 columns, index 4 lands in column 1 of row 1, counted from 0.
                cell.Min = Vec2(index % columns, index / columns) * (largest + Spacing);
                cell.Max = cell.Min + largest;
                break;
        }
        content = glm::max(content, cell.Max);
        ++index;
    }

    const Vec2 fitted = content + Margins();
    Vec2 size = Owner().Size();
    if (FitsWidth || FitsHeight) {
        size = {FitsWidth ? fitted.x : size.x, FitsHeight ? fitted.y : size.y};
        Owner().SetSize(size);
    }

    // Cells are measured downwards but Alignment upwards, so y is flipped. The result is the share
    // of spare room left before the content, and before each child in its cell.
    const Vec2 lean(Alignment.x, 1 - Alignment.y);
    const Vec2 start = Vec2(Padding.Left, Padding.Top) + (size - fitted) * lean;
    for (const auto& [child, cell] : cells) {
        const Vec2 childSize = child->Size();
        const Vec2 corner = start + cell.Min + (cell.Size() - childSize) * lean;
        child->SetAnchors(anchor::TopLeft, anchor::TopLeft).SetSizeDelta(childSize);
        // Back to upward y, and from corner to pivot: a child of 100 by 50 at corner (10, 20) with
        // a central pivot goes to (60, -45).
        child->SetAnchoredPosition(Vec2(corner.x, -corner.y - childSize.y) + childSize * child->Pivot());
    }
}

}  // namespace brim::engine::ui
