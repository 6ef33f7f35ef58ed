/*
 * Draws a picture fitted, partly filled or cut in nine slices, and tests the pointer against its
 * opacity. Draw and Contains both place the picture with PictureRect, so what is hit lines up with
 * what is seen.
 */
#include "engine/ui/image.h"

#include <algorithm>
#include <array>

namespace brim::engine::ui {

void Image::Draw(Painter& painter, const Rect& rect) {
    if (!Picture || rect.IsEmpty()) {
        return;
    }
    if (AlphaHitThreshold > 0) {
        // A picture shown is one that may be touched, and the first touch then does not wait for its pixels.
        Picture->PrepareAlpha();
    }
    if (Slices) {
        DrawSliced(painter, rect);
        return;
    }
    const Rect whole = PictureRect(rect);
    Rect shown = whole.Intersection(rect);
    // The share is taken of the visible part, after cropping: at 0.25 a visible width of 200 hides
    // 150, cut from the side opposite FillOrigin.
    const Vec2 hidden = shown.Size() * (1 - std::clamp(FillAmount, 0.0f, 1.0f));
    switch (FillOrigin) {
        case FillFrom::Left: shown.Max.x -= hidden.x; break;
        case FillFrom::Right: shown.Min.x += hidden.x; break;
        case FillFrom::Bottom: shown.Max.y -= hidden.y; break;
        case FillFrom::Top: shown.Min.y += hidden.y; break;
    }
    painter.Picture(*Picture, shown, Tint, Grey,
                    {(shown.Min - whole.Min) / whole.Size(), (shown.Max - whole.Min) / whole.Size()});
}

bool Image::Contains(Vec2 point, const Rect& rect) {
    if (AlphaHitThreshold <= 0 || !rect.Contains(point)) {
        return rect.Contains(point);
    }
    // The bars that Contain leaves beside the picture lie in the rectangle but outside this one,
    // so they are not hit.
    const Rect whole = PictureRect(rect);
    return Picture && !whole.IsEmpty() && whole.Contains(point) &&
           Picture->AlphaAt((point - whole.Min) / whole.Size()) >= AlphaHitThreshold;
}

Rect Image::PictureRect(const Rect& rect) const {
    if (!Picture || Fitting == Fit::Stretch) {
        return rect;
    }
    const Vec2 ratio = rect.Size() / Vec2(Picture->Size());
    // The smaller ratio keeps both sides inside the rectangle, and the larger one covers it,
    // leaving Draw to crop the rest.
    const float scale = Fitting == Fit::Contain ? std::min(ratio.x, ratio.y) : std::max(ratio.x, ratio.y);
    const Vec2 half = Vec2(Picture->Size()) * scale / 2.0f;
    return {rect.Center() - half, rect.Center() + half};
}

void Image::DrawSliced(Painter& painter, const Rect& rect) const {
    const Vec2 size = Picture->Size(), low(Slices->Left, Slices->Bottom), high(Slices->Right, Slices->Top);
    // Margins of 30 and 30 in a width of 40 shrink by 40 / 60, so the corners meet instead of
    // overlapping. The floor of 1 avoids a division by zero without margins.
    const Vec2 squeeze = glm::min(rect.Size() / glm::max(low + high, Vec2(1)), Vec2(1));
    const std::array<Vec2, 4> at = {rect.Min, rect.Min + low * squeeze, rect.Max - high * squeeze, rect.Max};
    const std::array<Vec2, 4> uv = {Vec2(0), low / size, 1.0f - high / size, Vec2(1)};
    const auto surface = Picture->SurfaceFor(painter.PixelsOf(size), Grey);
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            painter.Picture(surface, {{at[x].x, at[y].y}, {at[x + 1].x, at[y + 1].y}}, Tint,
                            {{uv[x].x, uv[y].y}, {uv[x + 1].x, uv[y + 1].y}});
        }
    }
}

}  // namespace brim::engine::ui
