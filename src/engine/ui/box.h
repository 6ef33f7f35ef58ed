#pragma once

#include "engine/gfx/graphic.h"

namespace brim::engine::ui {

struct BoxStyle {
    Color Top = Color::Clear();
    Color Bottom = Color::Clear();
    float Radius = 0;  // Half the height or more makes a pill.
    Color BorderColor = Color::Clear();
    float Border = 0;
    Color LipColor = Color::Clear();  // The darker edge below a face, which makes it look pressable.
    float Lip = 0;
    float Shadow = 0;  // How far the soft shadow reaches.

    static constexpr BoxStyle Flat(Color color, float radius = 0) { return {color, color, radius}; }
};

// A rounded rectangle drawn as geometry, and so sharp at any size: panels, buttons, bars, backdrops.
class Box : public Graphic {
public:
    explicit Box(const BoxStyle& style = {}) : Style(style) {}

    void Draw(Painter& painter, const Rect& rect) override;
    std::optional<Rect> OpaqueRect(const Rect& rect) const override;

    BoxStyle Style;
};

}  // namespace brim::engine::ui
