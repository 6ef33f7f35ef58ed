#pragma once

#include <array>
#include <string>

#include "engine/gfx/graphic.h"
#include "engine/text/font.h"
#include "engine/text/text_layout.h"

namespace brim::engine::ui {

struct TextStyle {
    float Size = 48;
    Color Tint;
    Color OutlineColor = Color::Clear();
    float Outline = 0;  // As a share of the size.

    constexpr TextStyle Sized(float size) const { return {size, Tint, OutlineColor, Outline}; }
    constexpr TextStyle Tinted(Color tint) const { return {Size, tint, OutlineColor, Outline}; }
};

// Text with colour tags and links (see TextLayout). It never spills: what does not fit is set smaller.
class Label : public Graphic {
public:
    enum class Flow {
        OneLine,    // Breaks only where the text does.
        Wrap,       // Breaks to fit the rectangle.
        GrowDown,   // Breaks to fit the width, and sets its object's height.
        GrowWider,  // Sets its object's width and height.
    };

    explicit Label(std::string text = {}, const TextStyle& style = {}, Flow flow = Flow::OneLine);

    const std::string& Text() const { return _text; }
    void SetText(std::string text);
    void SetStyle(const TextStyle& style);
    void SetFlow(Flow flow);

    // The index of the link under a world point, or -1.
    int LinkAt(Vec2 world);
    // Where its lines stand, in world units.
    Rect TextRect();

    void Draw(Painter& painter, const Rect& rect) override;

    Vec2 Alignment = anchor::Center;

protected:
    void BeginLayout() override;

private:
    const TextLayout& LayoutFor(Vec2 size);
    void ForEachRun(const Rect& rect, const std::function<void(const TextLayout::Run&, const Rect&)>& visit);
    void DrawPass(Painter& painter, const Rect& rect, bool outline);

    std::string _text;
    TextStyle _style;
    Flow _flow;
    std::optional<TextLayout> _layout;
    Vec2 _layoutRoom;

    // The pictures of the runs as last drawn, for each pass, so that a label at rest asks the font for none.
    struct Raster {
        std::string Text;
        int PixelSize = 0;
        int OutlinePixels = 0;
        font::Raster Drawn;
    };
    std::array<std::vector<Raster>, 2> _rasters;
};

}  // namespace brim::engine::ui
