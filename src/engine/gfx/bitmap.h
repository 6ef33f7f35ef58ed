#pragma once

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

struct SDL_Surface;

namespace brim::engine {

// The colour is already multiplied by the alpha, as everywhere between a file and the screen:
// that is what keeps filtered and stacked edges free of dark fringes.
struct Pixel {
    std::uint8_t R = 0;
    std::uint8_t G = 0;
    std::uint8_t B = 0;
    std::uint8_t A = 0;

    // Inline, as the painter turns every vertex's colour with it.
    static Pixel From(const Color& color) {
        const float alpha = std::clamp(color.A, 0.0f, 1.0f) * 255;
        const auto channel = [alpha](float value) {
            return static_cast<std::uint8_t>(std::clamp(value, 0.0f, 1.0f) * alpha + 0.5f);
        };
        return {channel(color.R), channel(color.G), channel(color.B), channel(1)};
    }
    bool operator==(const Pixel&) const = default;
};

// A picture in memory, top row first. Any thread may use its own.
class Bitmap {
public:
    Bitmap() = default;
    explicit Bitmap(Vec2i size) : _size(size), _pixels(static_cast<std::size_t>(size.x) * size.y) {}

    // PNG, JPEG or SVG. Throws FormatException.
    static Bitmap Decode(std::string_view bytes);
    static Bitmap DecodeSvg(std::string_view text, Vec2i size);

    // Takes over a surface with straight alpha.
    static Bitmap Adopt(SDL_Surface* surface);

    Vec2i Size() const { return _size; }
    Pixel& At(int x, int y) { return _pixels[static_cast<std::size_t>(y) * _size.x + x]; }
    const Pixel& At(int x, int y) const { return _pixels[static_cast<std::size_t>(y) * _size.x + x]; }
    Pixel* Data() { return _pixels.data(); }
    const Pixel* Data() const { return _pixels.data(); }

    Bitmap Halved() const;
    Bitmap Greyed() const;

    // Throws IOException.
    void SavePng(const std::filesystem::path& path) const;

private:
    Vec2i _size;
    std::vector<Pixel> _pixels;
};

}  // namespace brim::engine
