#include "lobby/map/map_widget_slots.h"

#include "engine/kit/kit.h"
#include "lobby/map/tile_manager.h"
#include "lobby/views/lobby_layout.h"
#include "tiles/views/tile_screen_layout.h"

namespace brim::lobby {

// The columns keep to the phone's width beside the map, as the panels do, however wide the window.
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

void MapWidgetSlots::BeginLayout() {
    const float top = Top();
    _left->SetAnchoredPosition({theme::Margin, -top});
    _right->SetAnchoredPosition({-theme::Margin, -top});
}

// A crowded column shrinks rather than run into the buttons at the bottom.
void MapWidgetSlots::EndLayout() {
    const float room = Owner().Size().y - Top() - layout::kAboveMapButtons;
    for (const auto& column : {_left, _right}) {
        column->SetLocalScale(room / std::max(room, column->Size().y));
    }
}

}  // namespace brim::lobby
