/*
 * Turns encoded pictures into pixels with multiplied colour, and back into PNG. Both decoders end
 * in Adopt, which brings a surface to one pixel format and multiplies in the alpha. Halved and
 * Greyed work on those multiplied values and return new pictures, while SavePng divides the alpha
 * out again.
 */
#include "engine/gfx/bitmap.h"

#include <algorithm>
#include <memory>

#include <SDL_image.h>

#include "engine/core/errors.h"

namespace brim::engine {
namespace {

using SurfacePtr = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// Caps the top only, so callers must not pass a negative value. Without the cap 256 would wrap
// round to 0.
std::uint8_t Byte(int value) {
    return static_cast<std::uint8_t>(std::min(value, 255));
}

SDL_RWops* Stream(std::string_view bytes) {
    return SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
}

}  // namespace

Bitmap Bitmap::Decode(std::string_view bytes) {
    // The decoders would set themselves up at their first use, which is not safe from several threads.
    [[maybe_unused]] static const int decoders = IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
    // SDL_TRUE has the loader close the stream. A failed load gives null, which Adopt turns into
    // the exception.
    return Adopt(IMG_Load_RW(Stream(bytes), SDL_TRUE));
}

Bitmap Bitmap::DecodeSvg(std::string_view text, Vec2i size) {
    // The sized SVG loader leaves its stream open, so it is closed here.
    const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> stream(Stream(text), &SDL_RWclose);
    return Adopt(stream ? IMG_LoadSizedSVG_RW(stream.get(), size.x, size.y) : nullptr);
}

Bitmap Bitmap::Adopt(SDL_Surface* surface) {
    SurfacePtr source(surface, &SDL_FreeSurface);
    const SurfacePtr rgba(source ? SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0) : nullptr,
                          &SDL_FreeSurface);
    if (!rgba) {
        throw FormatException(std::string("Not a picture: ") + SDL_GetError());
    }
    // Two copies of a large picture at a time, not three: while pictures are decoded side by side, that is the peak.
    source.reset();
    Bitmap bitmap({rgba->w, rgba->h});
    const auto* straight = static_cast<const Pixel*>(rgba->pixels);
    std::transform(straight, straight + bitmap._pixels.size(), bitmap._pixels.begin(), [](Pixel p) {
        // Adding 127 rounds to the nearest value: 201 at alpha 128 is 25728 / 255, about 100.9,
        // and becomes 101 instead of 100.
        return Pixel{Byte((p.R * p.A + 127) / 255), Byte((p.G * p.A + 127) / 255), Byte((p.B * p.A + 127) / 255), p.A};
    });
    return bitmap;
}

Bitmap Bitmap::Halved() const {
    // Odd sizes round up: a width of 5 gives 3, and the last column averages column 4 with itself.
    Bitmap half((_size + 1) / 2);
    for (int y = 0; y < half._size.y; ++y) {
        const Pixel* upper = &At(0, y * 2);
        const Pixel* lower = &At(0, std::min(y * 2 + 1, _size.y - 1));
        for (int x = 0; x < half._size.x; ++x) {
            const int left = x * 2, right = std::min(left + 1, _size.x - 1);
            const Pixel a = upper[left], b = upper[right], c = lower[left], d = lower[right];
            half.At(x, y) = {Byte((a.R + b.R + c.R + d.R + 2) / 4), Byte((a.G + b.G + c.G + d.G + 2) / 4),
                             Byte((a.B + b.B + c.B + d.B + 2) / 4), Byte((a.A + b.A + c.A + d.A + 2) / 4)};
        }
    }
    return half;
}

Bitmap Bitmap::Greyed() const {
    Bitmap grey = *this;
    for (auto& pixel : grey._pixels) {
        // Lifted a third of the way to white: what is not yet coloured should look pale, not gloomy.
        const int light = (pixel.R * 77 + pixel.G * 150 + pixel.B * 29) / 256;
        // White under multiplied alpha is the alpha itself, so the result never exceeds it: light
        // 100 at alpha 255 gives 455 / 3 = 151.
        pixel.R = pixel.G = pixel.B = Byte((light * 2 + pixel.A) / 3);
    }
    return grey;
}

void Bitmap::SavePng(const std::filesystem::path& path) const {
    auto straight = _pixels;
    for (auto& p : straight) {
        if (p.A > 0) {
            p = {Byte(p.R * 255 / p.A), Byte(p.G * 255 / p.A), Byte(p.B * 255 / p.A), p.A};
        }
    }
    // The surface borrows the memory of the copy, which is declared first and so outlives it.
    const SurfacePtr surface(
        SDL_CreateRGBSurfaceWithFormatFrom(straight.data(), _size.x, _size.y, 32, _size.x * 4, SDL_PIXELFORMAT_RGBA32),
        &SDL_FreeSurface);
    if (!surface || IMG_SavePNG(surface.get(), path.c_str()) != 0) {
        throw IOException("Cannot write " + path.string() + ": " + SDL_GetError());
    }
}

}  // namespace brim::engine
