/*
 * Lays text out, shrinks it towards a fit, and draws it from cached pictures of its runs.
 * Measuring, hit tests and drawing all take their layout from LayoutFor, and ForEachRun turns it
 * into one rectangle per run. The setters drop a stale layout, while DrawPass checks for itself
 * whether each raster still matches.
 */
#include "engine/ui/label.h"

#include <algorithm>
#include <cmath>

#include "engine/text/font.h"
#include "engine/ui/canvas.h"

namespace brim::engine::ui {
namespace {

constexpr float kUnbounded = 1e9f;
constexpr float kSmallestShare = 0.3f;

// Text at rest is rasterised at its exact size. While it is scaled it moves between a few fixed sizes instead.
int RasterSize(float fontSize, float pixelsPerUnit) {
    // Sizes go up in steps of the square root of 2, rounded up so that letters are shrunk rather
    // than enlarged, within the limits below. At a scale of 1.2 the doubled log2 is 0.53, which
    // makes one step and a raster 1.41 times as large. The 0.01 keeps rounding noise at a scale of
    // 1 from adding a step.
    const float steps = std::ceil(std::log2(pixelsPerUnit / Canvas::ScaleFactor()) * 2 - 0.01f);
    return static_cast<int>(
        std::clamp(std::round(fontSize * Canvas::ScaleFactor() * std::exp2(steps / 2)), 4.0f, 512.0f));
}

}  // namespace

Label::Label(std::string text, const TextStyle& style, Flow flow) : _text(std::move(text)), _flow(flow) {
    SetStyle(style);
}

void Label::SetText(std::string text) {
    if (text != _text) {
        _text = std::move(text);
        _layout.reset();
    }
}

void Label::SetStyle(const TextStyle& style) {
    _style = style;
    Tint = style.Tint;
    _layout.reset();
}

void Label::SetFlow(Flow flow) {
    _flow = flow;
    _layout.reset();
}

int Label::LinkAt(Vec2 world) {
    const Vec2 point = Owner().InverseTransformPoint({world, 0});
    int link = -1;
    ForEachRun(Owner().LocalRect(), [&](const auto& run, const Rect& place) {
        if (run.Link >= 0 && place.Contains(point)) {
            link = run.Link;
        }
    });
    return link;
}

Rect Label::TextRect() {
    // Starts inside out, so the first run replaces both corners, and it stays empty when there are
    // no runs.
    Rect local{Vec2(kUnbounded), Vec2(-kUnbounded)};
    ForEachRun(Owner().LocalRect(), [&](const auto&, const Rect& place) {
        local = {glm::min(local.Min, place.Min), glm::max(local.Max, place.Max)};
    });
    if (local.IsEmpty()) {
        return {};
    }
    const Vec2 min(Owner().TransformPoint({local.Min, 0}));
    const Vec2 max(Owner().TransformPoint({local.Max, 0}));
    return {glm::min(min, max), glm::max(min, max)};
}

void Label::Draw(Painter& painter, const Rect& rect) {
    // A flattened transform has no inverse, which DrawPass needs to snap to pixels.
    if (_text.empty() || painter.Transform.Determinant() == 0) {
        return;
    }
    // The outline goes first so that the letters cover its inner part.
    if (_style.Outline > 0) {
        DrawPass(painter, rect, true);
    }
    DrawPass(painter, rect, false);
}

void Label::BeginLayout() {
    if (_flow == Flow::GrowDown || _flow == Flow::GrowWider) {
        const Vec2 size = Owner().Size();
        const Vec2 needed = LayoutFor(size).Size;
        Owner().SetSize({_flow == Flow::GrowWider ? needed.x : size.x, needed.y});
    }
}

const TextLayout& Label::LayoutFor(Vec2 size) {
    // Directions that may grow count as unbounded, so the height that BeginLayout sets does not
    // make the cached layout stale.
    const Vec2 room(_flow == Flow::GrowWider || size.x <= 0 ? kUnbounded : size.x,
                    _flow == Flow::GrowWider || _flow == Flow::GrowDown || size.y <= 0 ? kUnbounded : size.y);
    if (_layout && glm::distance(room, _layoutRoom) < 0.01f) {
        return *_layout;
    }
    _layoutRoom = room;
    // Size 48 is tried as 48, 45, 42 and so on. The first try always runs, so there is a layout to
    // return, and after the last one, at about 0.31, the text is kept even if it is still too
    // large.
    for (float share = 1; share > kSmallestShare; share *= 0.93f) {
        _layout = TextLayout::Of(_text, std::round(_style.Size * share), _flow == Flow::OneLine ? kUnbounded : room.x);
        // The gap above and below the letters may stick out.
        if (_layout->Size.x <= room.x && _layout->Size.y - _layout->FontSize * (font::kLineHeight - 1) <= room.y) {
            break;
        }
    }
    return *_layout;
}

void Label::ForEachRun(const Rect& rect, const std::function<void(const TextLayout::Run&, const Rect&)>& visit) {
    const auto& layout = LayoutFor(rect.Size());
    const float lineHeight = layout.FontSize * font::kLineHeight;
    // The upper edge of the text block: 40 of text centred in a height of 100 starts at 70, and
    // the lines step down from there.
    float top = rect.Min.y + (rect.Size().y - layout.Size.y) * Alignment.y + layout.Size.y;
    for (const auto& line : layout.Lines) {
        const float left = rect.Min.x + (rect.Size().x - line.Width) * Alignment.x;
        for (const auto& run : line.Runs) {
            visit(run, {{left + run.Left, top - lineHeight}, {left + run.Left + run.Width, top}});
        }
        top -= lineHeight;
    }
}

void Label::DrawPass(Painter& painter, const Rect& rect, bool outline) {
    const float fontSize = LayoutFor(rect.Size()).FontSize;
    const float pixelsPerUnit = painter.Transform.MaxScale();
    const int pixelSize = RasterSize(fontSize, pixelsPerUnit);
    // Unrotated and within rounding of the raster's own size, the letters can be drawn pixel for
    // pixel; otherwise the raster is scaled to the font size.
    const bool atRest = std::abs(fontSize * pixelsPerUnit - pixelSize) <= 0.51f && painter.Transform.X.y == 0;
    const int outlinePixels = outline ? std::max(1, static_cast<int>(std::lround(pixelSize * _style.Outline))) : 0;

    auto& rasters = _rasters[outline ? 1 : 0];
    std::size_t index = 0;
    ForEachRun(rect, [&](const TextLayout::Run& run, const Rect& place) {
        const Color color = outline ? _style.OutlineColor : run.Tint.value_or(Tint);
        if (index == rasters.size()) {
            rasters.emplace_back();
        }
        auto& raster = rasters[index++];
        // Rasters are matched by the run's position in the text. Colour is no part of the match,
        // since it is applied when drawing.
        if (!raster.Drawn.Pixels || raster.Text != run.Text || raster.PixelSize != pixelSize ||
            raster.OutlinePixels != outlinePixels) {
            raster = {run.Text, pixelSize, outlinePixels, font::Rasterize(run.Text, pixelSize, outlinePixels)};
        }
        const auto& surface = raster.Drawn.Pixels;
        const Vec2 size = Vec2(raster.Drawn.Size) * (atRest ? 1 / pixelsPerUnit : fontSize / pixelSize);
        Vec2 corner = place.Center() - size / 2.0f;
        if (atRest) {
            corner = painter.Transform.Inverse() * glm::floor(painter.Transform * corner + 0.49f);
        }
        // Letters take their alpha from Tint alone, even where a tag sets the colour, and the
        // outline multiplies its own by it, so fading Tint fades both.
        painter.Picture(surface, {corner, corner + size}, color.WithAlpha(outline ? color.A * Tint.A : Tint.A));
        if (run.Link >= 0 && !outline) {
            const float baseline = place.Min.y + fontSize * 0.08f;
            painter.Fill({{place.Min.x, baseline}, {place.Max.x, baseline + fontSize * 0.06f}},
                         color.WithAlpha(Tint.A));
        }
    });
    // Drops the pictures left over from a text that had more runs.
    rasters.resize(index);
}

}  // namespace brim::engine::ui
