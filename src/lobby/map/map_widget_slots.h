#pragma once

#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"

namespace brim::lobby {

// Where the features' widgets stand on the map screen: a column down each side, which the map keeps clear of. On a
// phone the columns stand at the panels' edges, over the sky above the map; in a window too wide for that they stand
// beside the map.
// A widget is a child of kWidgetSize that takes a place while it is active:
//
//     const auto widget = slots->Left().AddChild("Chest").SetSize(MapWidgetSlots::kWidgetSize).Add<ChestWidget>();
class MapWidgetSlots final : public Component {
public:
    static constexpr Vec2 kWidgetSize{180, 210};

    ui::Node& Left() const { return *_left; }
    ui::Node& Right() const { return *_right; }

protected:
    void Build(ui::Node& root) override;
    void BeginLayout() override;
    void EndLayout() override;

private:
    static float Top();
    static float HeightOf(const ui::Node& column);
    // What the columns take from the map's room, as TileManager::KeepClearOf has it.
    Vec2 Footprint() const;
    float Shrink() const;

    std::shared_ptr<ui::Node> _left;
    std::shared_ptr<ui::Node> _right;
};

}  // namespace brim::lobby
