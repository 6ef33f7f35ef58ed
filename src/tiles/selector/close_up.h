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
            _painted = PaintedPart(Picture->Pixels());
        }
        const Vec2 size = _painted.Size() * Vec2(Picture->Size());
        const Vec2 half = size * std::min({rect.Size().x / size.x, rect.Size().y / size.y, kMostMagnified}) / 2.0f;
        painter.Picture(*Picture, {rect.Center() - half, rect.Center() + half}, Tint, Grey, _painted);
    }

private:
    static constexpr float kMostMagnified = 1.3f;
    static constexpr int kFaintestAlpha = 24;

    static Rect PaintedPart(const Bitmap& pixels) {
        const Vec2i size = pixels.Size();
        Rect part{size, {}};
        for (int y = 0; y < size.y; y += 2) {
            for (int x = 0; x < size.x; x += 2) {
                if (pixels.At(x, y).A >= kFaintestAlpha) {
                    const Vec2 point(x, size.y - y);
                    part = {glm::min(part.Min, point), glm::max(part.Max, point)};
                }
            }
        }
        part = part.Grown(4).Intersection({{}, size});
        return part.IsEmpty() ? Painter::kWhole : Rect{part.Min / Vec2(size), part.Max / Vec2(size)};
    }

    Sprite _measured;
    Rect _painted;
};

}  // namespace brim::tiles
