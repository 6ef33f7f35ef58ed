#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"

namespace brim::lobby {

class TileManager;

// Where the features' widgets stand on the map screen: a column down each side, which the map keeps clear of. On a
// phone the columns stand at the panels' edges, over the sky above the map; in a window too wide for that they stand
// beside the map.
// A widget is a child of kWidgetSize that takes a place while it is active:
//
//     const auto widget = slots->Left().AddChild("Chest").SetSize(MapWidgetSlots::kWidgetSize).Add<ChestWidget>();
//
// On the map the widgets that show share the two sides: a column that holds two or more beyond the other hands its
// last ones to the foot of the other, until the two differ by one at most. Elsewhere, and once hidden, each keeps to
// its own side.
class MapWidgetSlots final : public Component {
public:
    static constexpr Vec2 kWidgetSize{180, 210};
    // How far the widgets shrink so that the map keeps the size that it has beside a single one.
    static constexpr float kSmallestScale = 0.8f;

    ui::Node& Left() const { return *_left; }
    ui::Node& Right() const { return *_right; }

protected:
    void Build(ui::Node& root) override;
    void BeginLayout() override;
    void EndLayout() override;

private:
    struct Placed {
        std::weak_ptr<ui::Node> Widget;
        bool OnLeft = true;
    };

    static float Top();
    static float HeightOf(const ui::Node& column);
    // What columns of that height take from the map's room at that scale, as TileManager::KeepClearOf has it.
    static Vec2 FootprintOf(float height, float scale);
    void Share(bool onMap);
    float ScaleOn(const TileManager* map) const;
    Vec2 Footprint() const;

    std::shared_ptr<ui::Node> _left;
    std::shared_ptr<ui::Node> _right;
    // Every widget that the columns were given, in that order, with its own side.
    std::vector<Placed> _widgets;
    float _scale = 1;
};

}  // namespace brim::lobby
