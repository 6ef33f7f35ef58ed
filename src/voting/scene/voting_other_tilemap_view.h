#pragma once

#include "engine/gfx/graphic.h"
#include "voting/scene/voting_other_contract.h"

namespace brim::voting {

// Draws a tile from its blocks, as large as fits. A liked tile ripples from left to right; the other fades to grey.
class VotingOtherTilemapView final : public Graphic {
public:
    void SetTiles(VotedBlocks blocks);
    void ClearTiles() { _blocks.clear(); }
    // At the next frame, begins beside the game the pictures that drawing at these scales of the present one would
    // make: the grey ones of the tile shown, and those of the tile that comes next.
    void PrepareAtScales(VotedBlocks next, std::vector<float> colour, std::vector<float> grey);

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

    struct Arrangement {
        std::vector<Block> Blocks;  // From back to front.
        Rect Bounds;
    };
    struct Preparing {
        Arrangement Next;
        std::vector<float> Colour;
        std::vector<float> Grey;
    };

    static Arrangement Arrange(VotedBlocks blocks);
    static Rect PlaceWithin(const Rect& rect, const Rect& bounds, const Block& block, float ripple);
    float RippleAt(const Block& block) const;

    std::vector<Block> _blocks;  // From back to front.
    Rect _bounds;
    std::optional<Preparing> _preparing;
    std::optional<float> _movement;  // How far across the tile the ripple is.
    float _dimming = 0;
};

}  // namespace brim::voting
