#include "lobby/map/map_widget_slots.h"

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
    if (map && map->IsShown()) {
        map->KeepClearOf(Footprint());
        const Rect canvas = Owner().LocalRect();
        const float width = kWidgetSize.x * Shrink();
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

// A crowded column shrinks rather than run into the buttons at the bottom.
void MapWidgetSlots::EndLayout() {
    const float scale = Shrink();
    for (const auto& column : {_left, _right}) {
        column->SetLocalScale(scale);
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

float MapWidgetSlots::Shrink() const {
    const float room = Owner().Size().y - Top() - layout::kAboveMapButtons;
    return room / std::max({room, HeightOf(*_left), HeightOf(*_right)});
}

Vec2 MapWidgetSlots::Footprint() const {
    const float height = std::max(HeightOf(*_left), HeightOf(*_right)) * Shrink();
    return height > 0 ? Vec2(kWidgetSize.x * Shrink() + theme::Gap, height + theme::Gap) : Vec2(0);
}

}  // namespace brim::lobby
