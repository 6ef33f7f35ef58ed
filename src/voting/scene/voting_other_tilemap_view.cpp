/*
 * Turns a list of voted blocks into sorted pictures with places, then fits them into the rectangle
 * given at each draw. Arranging happens once, when tiles are set or prepared; scaling happens at
 * every draw, so the stored places stay in the tile's own units. The material methods don't draw:
 * they change the ripple's position and the strength of the grey, which Draw reads. Preparation is
 * a request left for the next Draw, because the size in pixels is known only there.
 */
#include "voting/scene/voting_other_tilemap_view.h"

#include <algorithm>

#include "engine/anim/tween.h"
#include "engine/gfx/painter.h"
#include "tiles/data/isometry.h"

namespace brim::voting {
namespace {

constexpr float kShineSeconds = 0.8f;
constexpr float kDimSeconds = 0.35f;
constexpr float kRippleWidth = 0.3f;
constexpr float kRippleHeight = 60;
// Grows a place on all four sides, so neighbours overlap and no gap shows between them: a picture
// of 100 by 80 takes 105 by 85.
constexpr float kSeamOverlap = 2.5f;

bool IsBig(const VotingOtherTileBlockViewData& block) {
    return block.Sprite->Size().x > tiles::isometry::BlockWidth * 3 / 2;
}

}  // namespace

VotingOtherTilemapView::Arrangement VotingOtherTilemapView::Arrange(VotedBlocks blocks) {
    // Has to come before the sort, whose key reads the sprite's size.
    std::erase_if(blocks, [](const auto& block) { return !block.Sprite; });
    // The builder's order: layer by layer, back to front; at the same depth big blocks first, then from the left.
    std::ranges::stable_sort(blocks, {}, [](const auto& block) {
        // Smaller keys are drawn first and later ones cover them. Within a layer, a cell at x = 2,
        // y = 1 has the key -3 and so goes before one at 0, 0. IsBig is negated because false
        // sorts before true.
        return std::tuple(block.Position.z, -block.Position.y - block.Position.x, !IsBig(block), block.Position.x);
    });
    Arrangement arranged;
    auto& bounds = arranged.Bounds;
    for (const auto& [cell, offset, picture] : blocks) {
        const Vec2 size = picture->Size();
        // The foot is the middle of the picture's bottom edge, so tall pictures grow upwards from
        // their cell.
        const Vec2 foot = tiles::isometry::Project({cell.x, cell.z, -cell.y}) + offset * PixelsPerUnit;
        const Rect place{foot - Vec2(size.x / 2, 0) - kSeamOverlap, foot + Vec2(size.x / 2, size.y) + kSeamOverlap};
        // The first place starts the bounds by itself, so that the default Rect does not stretch
        // them.
        bounds =
            arranged.Blocks.empty() ? place : Rect{glm::min(bounds.Min, place.Min), glm::max(bounds.Max, place.Max)};
        arranged.Blocks.push_back({picture, place});
    }
    return arranged;
}

void VotingOtherTilemapView::SetTiles(VotedBlocks blocks) {
    auto [arranged, bounds] = Arrange(std::move(blocks));
    _blocks = std::move(arranged);
    _bounds = bounds;
}

void VotingOtherTilemapView::PrepareAtScales(VotedBlocks next, std::vector<float> colour, std::vector<float> grey) {
    // A newer request replaces one that no draw has taken yet.
    _preparing = Preparing{Arrange(std::move(next)), std::move(colour), std::move(grey)};
}

void VotingOtherTilemapView::SetDefaultMaterial() {
    // The running tween must end first, or its next step would write the ripple or the grey again
    // after the reset.
    tween::KillAll(Owner());
    _movement.reset();
    _dimming = 0;
}

void VotingOtherTilemapView::SetShineMaterialAnimated() {
    SetDefaultMaterial();
    tween::Run(Owner(), kShineSeconds, ease::Linear,
               [this](float t) { _movement = std::lerp(-kRippleWidth, 1 + kRippleWidth, t); });
}

void VotingOtherTilemapView::SetDimmedMaterialAnimated() {
    SetDefaultMaterial();
    tween::Run(Owner(), kDimSeconds, ease::OutQuad, [this](float t) { _dimming = t; });
}

void VotingOtherTilemapView::SetDimmedMaterial() {
    SetDefaultMaterial();
    _dimming = 1;
}

float VotingOtherTilemapView::RippleAt(const Block& block) const {
    if (!_movement) {
        return 0;
    }
    // Place of the block's centre from 0 at the left to 1 at the right. With the ripple at 0.5, a
    // block at 0.5 rises by 60, one at 0.65 by 30, and one at 0.8 or beyond not at all.
    const float across = (block.Place.Center().x - _bounds.Min.x) / _bounds.Size().x;
    return kRippleHeight * ease::InOutSine(std::max(0.0f, 1 - std::abs(across - *_movement) / kRippleWidth));
}

Rect VotingOtherTilemapView::PlaceWithin(const Rect& rect, const Rect& bounds, const Block& block, float ripple) {
    // The smaller ratio keeps the proportions and fits both ways: bounds of 100 by 100 in a rect
    // of 300 by 200 get the scale 2. The ripple is added before scaling, so it grows with the
    // tile.
    const float scale = std::min(rect.Size().x / bounds.Size().x, rect.Size().y / bounds.Size().y);
    const Vec2 origin = rect.Center() + (Vec2(0, ripple) - bounds.Center()) * scale;
    return {origin + block.Place.Min * scale, origin + block.Place.Max * scale};
}

void VotingOtherTilemapView::Draw(Painter& painter, const Rect& rect) {
    // The exchange empties the request, so it is served once and not at every frame.
    if (const auto preparing = std::exchange(_preparing, std::nullopt)) {
        for (const auto& block : _blocks) {
            const Vec2 pixels = painter.PixelsOf(PlaceWithin(rect, _bounds, block, 0).Size());
            for (const float scale : preparing->Grey) {
                block.Picture->PrepareGrey(pixels * scale);
            }
        }
        for (const auto& block : preparing->Next.Blocks) {
            const Vec2 pixels = painter.PixelsOf(PlaceWithin(rect, preparing->Next.Bounds, block, 0).Size());
            for (const float scale : preparing->Colour) {
                block.Picture->Prepare(pixels * scale);
            }
        }
    }
    for (const auto& block : _blocks) {
        const Rect place = PlaceWithin(rect, _bounds, block, RippleAt(block));
        // While the dimming runs, grey is laid over colour with growing opacity. At 1 the colour
        // would be hidden, so its draw is left out; at 0 the grey one is.
        if (_dimming < 1) {
            painter.Picture(*block.Picture, place);
        }
        if (_dimming > 0) {
            painter.Picture(*block.Picture, place, Color::White().WithAlpha(_dimming), true);
        }
    }
}

}  // namespace brim::voting
