#include "lobby/map/tile_view.h"

namespace brim::lobby {

void TileView::Build(ui::Node& root) {
    root.SetSize(kSize);
    _picture = kit::Art(root, {}, kSize);
    _rim = kit::Art(root, "art/lobby/tile_rim", kSize);

    const auto outline = kit::Art(root, "art/lobby/tile_shape", kSize);
    outline->Tint = Color::Clear();
    outline->StopsPointer = true;
    outline->AlphaHitThreshold = 0.1f;
}

void TileView::SetPicture(Sprite picture) {
    // A taller tile grows upwards from the same ground.
    _picture->Owner().Place(anchor::Bottom).SetSize(picture ? Vec2(picture->Size()) : kSize);
    _picture->Picture = std::move(picture);
}

}  // namespace brim::lobby
