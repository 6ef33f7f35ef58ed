#include "lobby/map/map_widget_slots.h"

#include <algorithm>
#include <array>

#include "engine/kit/kit.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout.h"
#include "lobby/map/tile_manager.h"
#include "lobby/views/lobby_layout.h"
#include "tiles/views/tile_screen_layout.h"

namespace brim::lobby {

// The columns begin at the edges of the panels, which keep to a phone's width however wide the window.
void MapWidgetSlots::Build(ui::Node& root) {
    auto& portrait = kit::Portrait(root);
    const auto addColumn = [&](std::string name, Vec2 corner, float inset) {
        auto& column = kit::Column(portrait).Place(corner, {inset, -layout::kBelowTopPanel});
        column.SetName(std::move(name));
        return Shared(&column);
    };
    _left = addColumn("LeftWidgets", anchor::TopLeft, theme::Margin);
    _right = addColumn("RightWidgets", anchor::TopRight, -theme::Margin);
}

// The widgets that stay while a tile is open keep below its stars.
float MapWidgetSlots::Top() {
    const auto map = TileManager::Instance();
    return map && !map->IsShown() ? tiles::layout::kBelowStars : layout::kBelowTopPanel;
}

// The column at the panels' edge, or farther out where the map reaches under it.
void MapWidgetSlots::BeginLayout() {
    const float top = Top();
    float inset = theme::Margin;
    const auto map = TileManager::Instance();
    const bool onMap = map && map->IsShown();
    Share(onMap);
    _scale = ScaleOn(onMap ? map.get() : nullptr);
    if (onMap) {
        map->KeepClearOf(Footprint());
        const Rect canvas = Owner().LocalRect();
        const float width = kWidgetSize.x * _scale;
        const float portraitLeft = -ui::Canvas::kReferenceSize.x / 2;
        const Rect atEdge{{portraitLeft + inset, canvas.Max.y - top - Footprint().y},
                          {portraitLeft + inset + width, canvas.Max.y - top}};
        if (const auto framed = map->FramedRect(); framed && !atEdge.Intersection(*framed).IsEmpty()) {
            inset = std::min(inset, framed->Min.x - theme::Gap - width - portraitLeft);
        }
    }
    _left->SetAnchoredPosition({inset, -top});
    _right->SetAnchoredPosition({-inset, -top});
}

void MapWidgetSlots::EndLayout() {
    for (const auto& column : {_left, _right}) {
        column->SetLocalScale(_scale);
    }
}

// Each widget goes back to its own side when it hides, and takes its place there in the order it was given.
void MapWidgetSlots::Share(bool onMap) {
    const auto isInAColumn = [&](const std::shared_ptr<ui::Node>& widget) {
        return widget && (widget->Parent() == _left.get() || widget->Parent() == _right.get());
    };
    std::erase_if(_widgets, [&](const Placed& placed) { return !isInAColumn(placed.Widget.lock()); });
    for (const auto& column : {_left, _right}) {
        for (const auto& widget : column->Children()) {
            if (std::ranges::none_of(_widgets, [&](const Placed& placed) { return placed.Widget.lock() == widget; })) {
                _widgets.push_back({widget, column == _left});
            }
        }
    }

    // Left, then right: the widgets that show, then those that do not.
    std::array<std::vector<std::shared_ptr<ui::Node>>, 2> shown;
    std::array<std::vector<std::shared_ptr<ui::Node>>, 2> hidden;
    for (const auto& [widget, onLeft] : _widgets) {
        const auto node = widget.lock();
        (node->ActiveSelf() ? shown : hidden)[onLeft ? 0 : 1].push_back(node);
    }
    if (onMap) {
        for (const auto& [from, to] : {std::pair{&shown[0], &shown[1]}, std::pair{&shown[1], &shown[0]}}) {
            const auto across =
                static_cast<std::ptrdiff_t>(from->size() > to->size() ? from->size() - to->size() : 0) / 2;
            to->insert(to->end(), from->end() - across, from->end());
            from->erase(from->end() - across, from->end());
        }
    }
    for (int side = 0; side < 2; ++side) {
        auto& column = side == 0 ? *_left : *_right;
        int index = 0;
        for (const auto* group : {&shown[side], &hidden[side]}) {
            for (const auto& widget : *group) {
                if (widget->Parent() != &column) {
                    widget->SetParent(column);
                }
                if (widget->SiblingIndex() != index) {
                    widget->SetSiblingIndex(index);
                }
                ++index;
            }
        }
    }
}

float MapWidgetSlots::HeightOf(const ui::Node& column) {
    float height = 0;
    int shown = 0;
    for (const auto& widget : column.Children()) {
        if (widget->ActiveSelf()) {
            height += widget->Size().y;
            ++shown;
        }
    }
    return shown > 0 ? height + column.Get<ui::Layout>()->Spacing * static_cast<float>(shown - 1) : 0;
}

// A crowded column shrinks rather than run into the buttons at the bottom; on the map, it shrinks further where the
// map would otherwise show smaller than it does beside a single widget, though no further than kSmallestScale.
float MapWidgetSlots::ScaleOn(const TileManager* map) const {
    const float room = Owner().Size().y - Top() - layout::kAboveMapButtons;
    const float tallest = std::max(HeightOf(*_left), HeightOf(*_right));
    const float fits = room / std::max(room, tallest);
    if (!map || tallest <= kWidgetSize.y) {
        return fits;
    }
    const float wanted = map->ScaleBeside(FootprintOf(kWidgetSize.y, 1));
    // Within a thousandth, as the halving below stops short of the exact scale.
    const auto keepsTheMap = [&](float scale) {
        return map->ScaleBeside(FootprintOf(tallest, scale)) >= wanted * 0.999f;
    };
    float large = fits;
    float small = std::min(kSmallestScale, fits);
    if (keepsTheMap(large)) {
        return large;
    }
    if (!keepsTheMap(small)) {
        return small;
    }
    // The map shrinks steadily as the widgets grow: halve the range to within a five-hundredth.
    while (large - small > 0.002f) {
        const float middle = (small + large) / 2;
        (keepsTheMap(middle) ? small : large) = middle;
    }
    return small;
}

Vec2 MapWidgetSlots::FootprintOf(float height, float scale) {
    return height > 0 ? Vec2(kWidgetSize.x * scale + theme::Gap, height * scale + theme::Gap) : Vec2(0);
}

Vec2 MapWidgetSlots::Footprint() const {
    return FootprintOf(std::max(HeightOf(*_left), HeightOf(*_right)), _scale);
}

}  // namespace brim::lobby
