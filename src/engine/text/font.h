#pragma once

#include <string_view>

#include "engine/gfx/draw_list.h"

// The game's one typeface. Sizes are the height of the em square; texts are UTF-8.
namespace brim::engine::font {

inline constexpr float kLineHeight = 1.2f;

float Width(std::string_view text, float size);

struct Raster {
    std::shared_ptr<Surface> Pixels;  // Without its pixels once the card has them.
    Vec2i Size;
};

// White text, or its outline, rasterised at exactly that size. Recent ones are kept.
Raster Rasterize(std::string_view text, int pixelSize, int outlinePixels);

}  // namespace brim::engine::font
