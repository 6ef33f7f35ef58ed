#pragma once

#include "engine/kit/kit.h"
#include "lobby/map/panner.h"

namespace brim::lobby {

// One tile of the world map. Only its ground takes the pointer, so a tap beside that reaches the tile behind.
class TileView final : public DraggbleObject {
public:
    // The size of a tile's picture, and of the art that lies on it.
    static constexpr Vec2 kSize{614, 488};

    explicit TileView(Vec2i placement) : _placement(placement) {}

    Vec2i Placement() const { return _placement; }
    void SetPicture(Sprite picture);

    // An unfinished tile has a rim, which tells it from its grey neighbours; a finished one joins the landscape.
    void SetRimVisible(bool isVisible) { _rim->Owner().SetActive(isVisible); }

    void SimulateClick() { OnPointerClick(); }

protected:
    void Build(ui::Node& root) override;

private:
    const Vec2i _placement;
    kit::Image _picture;
    kit::Image _rim;
};

}  // namespace brim::lobby
