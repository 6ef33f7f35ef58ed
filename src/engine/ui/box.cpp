/*
 * Paints a box from back to front, each layer covering the middle of the one below: shadow,
 * border, lip, then the face with its gradient. What stays visible around the face is the edge.
 * OpaqueRect repeats the same insets to tell which part surely hides what lies behind, so the two
 * must change together.
 */
#include "engine/ui/box.h"

#include <algorithm>
#include <array>

namespace brim::engine::ui {
namespace {

constexpr Color kShadow = Color::Hex(0x1B2A49, 0.28f);

}  // namespace

void Box::Draw(Painter& painter, const Rect& rect) {
    const Color top = Style.Top * Tint, bottom = Style.Bottom * Tint;
    if (Style.Shadow > 0) {
        // Y points up, so subtracting moves the shadow down.
        const Vec2 drop(0, Style.Shadow * 0.4f);
        const Color shadow = kShadow.WithAlpha(kShadow.A * Tint.A);
        painter.RoundedRect({rect.Min - drop, rect.Max - drop}, Style.Radius, shadow, shadow, Style.Shadow);
    }
    Rect face = rect;
    if (Style.Border > 0) {
        painter.RoundedRect(face, Style.Radius, Style.BorderColor * Tint, Style.BorderColor * Tint);
        face = face.Grown(-Style.Border);
    }
    // The inner corner shrinks by the border's width, which keeps the border even around the bend.
    const float radius = Style.Radius - Style.Border;
    if (Style.Lip > 0) {
        painter.RoundedRect(face, radius, Style.LipColor * Tint, Style.LipColor * Tint);
        // Raises the face's lower edge, leaving a strip of the lip in view.
        face.Min.y += Style.Lip;
    }
    if (radius > 0) {
        painter.RoundedRect(face, radius, top, bottom);
    } else if (top.A > 0 || bottom.A > 0) {
        // Square corners need just two triangles, with the bottom colour on the lower pair.
        const std::array<MeshVertex, 4> corners = {
            {{face.Min, bottom}, {{face.Max.x, face.Min.y}, bottom}, {face.Max, top}, {{face.Min.x, face.Max.y}, top}}};
        painter.Mesh(nullptr, corners, std::array{0, 1, 2, 0, 2, 3});
    }
}

// The face's middle, clear of its rounded corners. The border and the lip lie around it, under the face.
std::optional<Rect> Box::OpaqueRect(const Rect& rect) const {
    if (Style.Top.A * Tint.A < 1 || Style.Bottom.A * Tint.A < 1) {
        return std::nullopt;
    }
    // Negative sizes count as 0, as Draw skips them too.
    Rect face = rect.Grown(-std::max(Style.Border, 0.0f));
    face.Min.y += std::max(Style.Lip, 0.0f);
    const float radius = std::max(Style.Radius - Style.Border, 0.0f);
    // A 100 by 40 box with border 2, lip 4 and radius 10 has a 96 by 32 face and an inner radius
    // of 8, which leaves 80 by 16.
    const Rect middle = face.Grown(-radius);
    return middle.IsEmpty() ? std::nullopt : std::optional(middle);
}

}  // namespace brim::engine::ui
