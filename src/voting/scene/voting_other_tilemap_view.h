#pragma once

#include "engine/gfx/graphic.h"
#include "voting/scene/voting_other_contract.h"

namespace brim::voting {

// Draws a tile from its blocks, as large as fits. A liked tile ripples from left to right; the other fades to grey.
class VotingOtherTilemapView final : public Graphic {
public:
    void SetTiles(VotedBlocks blocks);
    void ClearTiles() { _blocks.clear(); }

    void SetDefaultMaterial();
    void SetShineMaterialAnimated();
    void SetDimmedMaterialAnimated();
    void SetDimmedMaterial();

    void Draw(Painter& painter, const Rect& rect) override;

private:
    struct Block {
        Sprite Picture;
        Rect Place;
    };

    float RippleAt(const Block& block) const;

    std::vector<Block> _blocks;  // From back to front.
    Rect _bounds;
    std::optional<float> _movement;  // How far across the tile the ripple is.
    float _dimming = 0;
};

}  // namespace brim::voting
