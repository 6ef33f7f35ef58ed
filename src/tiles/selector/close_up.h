#pragma once

#include "engine/ui/image.h"

namespace brim::tiles {

// Draws only the part of its picture that is painted, so that a flower fills the button as a house does.
class CloseUp final : public ui::Image {
public:
    void Draw(Painter& painter, const Rect& rect) override {
        if (!Picture) {
            return;
        }
        if (std::exchange(_measured, Picture) != Picture) {
            _painted = PaintedPart(*Picture);
        }
        const Vec2 size = _painted.Size() * Vec2(Picture->Size());
        const Vec2 half = size * std::min({rect.Size().x / size.x, rect.Size().y / size.y, kMostMagnified}) / 2.0f;
        painter.Picture(*Picture, {rect.Center() - half, rect.Center() + half}, Tint, Grey, _painted);
    }

private:
    static constexpr float kMostMagnified = 1.3f;
    static constexpr int kFaintestAlpha = 24;

    // Every other pixel is looked at: a close-up needs no finer edge.
    static Rect PaintedPart(Texture& picture) {
        const Vec2 size = picture.Size();
        const auto painted = picture.PaintedBounds(kFaintestAlpha, 2);
        const Rect part = painted ? painted->Grown(4).Intersection({{}, size}) : Rect{};
        return part.IsEmpty() ? Painter::kWhole : Rect{part.Min / size, part.Max / size};
    }

    Sprite _measured;
    Rect _painted;
};

}  // namespace brim::tiles
