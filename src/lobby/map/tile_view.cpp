#include "lobby/map/tile_view.h"

#include "hud/widgets/mesh_images.h"

namespace brim::lobby {
namespace {

// The ground in a tile's art: its top face and, below the side corners, the upright edges of its thickness, which
// take this share of its height.
constexpr Vec2 kGroundSize{614, 404};
constexpr float kGroundEdges = 48 / kGroundSize.y;

}  // namespace

void TileView::Build(ui::Node& root) {
    root.SetSize(kSize);
    _picture = kit::Art(root, {}, kSize);
    _rim = kit::Art(root, "art/lobby/tile_rim", kSize);

    // The ground's outline takes the pointer, and draws nothing.
    const auto outline = root.AddChild("Outline")
                             .SetSize(kGroundSize)
                             .Place(anchor::Bottom)
                             .Add<hud::DiamondStrokeImage>(kGroundEdges, false);
    outline->Tint = Color::Clear();
    outline->StopsPointer = true;
}

void TileView::SetPicture(Sprite picture) {
    // A taller tile grows upwards from the same ground.
    _picture->Owner().Place(anchor::Bottom).SetSize(picture ? Vec2(picture->Size()) : kSize);
    _picture->Picture = std::move(picture);
}

}  // namespace brim::lobby
