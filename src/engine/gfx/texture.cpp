#include "engine/gfx/texture.h"

#include <algorithm>
#include <cmath>

#include "engine/gfx/display.h"
#include "engine/gfx/painter.h"

namespace brim::engine {
namespace {

float Magnification(Vec2 targetPixels, Vec2i size) {
    const Vec2 ratio = targetPixels / glm::max(Vec2(size), Vec2(1));
    return std::max({ratio.x, ratio.y, 1.0f / 64});
}

std::shared_ptr<Surface> SurfaceOf(Bitmap bitmap) {
    return std::make_shared<Surface>(std::make_shared<Bitmap>(std::move(bitmap)));
}

}  // namespace

float Texture::AlphaAt(Vec2 uv) {
    const auto& pixels = Pixels();
    const Vec2i at = glm::clamp(Vec2i(Vec2(uv.x, 1 - uv.y) * Vec2(pixels.Size())), Vec2i(0), pixels.Size() - 1);
    return pixels.At(at.x, at.y).A / 255.0f;
}

std::shared_ptr<Surface> BitmapTexture::SurfaceFor(Vec2 targetPixels, bool grey) {
    // Bilinear filtering copes with shrinking by up to a half.
    return Level(std::max(0, static_cast<int>(-std::log2(Magnification(targetPixels, Size())))), grey);
}

std::shared_ptr<Surface> BitmapTexture::Level(int halvings, bool grey) {
    auto& level = _levels[{halvings, grey}];
    if (!level) {
        level = grey           ? SurfaceOf(Level(halvings, false)->Pixels->Greyed())
                : halvings > 0 ? SurfaceOf(Level(halvings - 1, false)->Pixels->Halved())
                               : std::make_shared<Surface>(_full);
    }
    return level;
}

std::shared_ptr<Surface> VectorTexture::SurfaceFor(Vec2 targetPixels, bool grey) {
    // Two sizes to each doubling: sharp enough, and a growing icon does not rasterise at every frame.
    constexpr float kLargestSide = 2048;
    const float wanted = std::min(Magnification(targetPixels, Size()), kLargestSide / std::max(Size().x, Size().y));
    const int step = static_cast<int>(std::ceil(std::log2(wanted) * 2));
    auto& surface = _steps[{step, grey}];
    if (!surface) {
        auto bitmap = Bitmap::DecodeSvg(_svg, glm::ceil(Vec2(Size()) * std::exp2(step / 2.0f)));
        surface = SurfaceOf(grey ? bitmap.Greyed() : std::move(bitmap));
    }
    return surface;
}

RenderTexture::RenderTexture(Vec2i size) : _size(glm::max(size, Vec2i(1))) {
    Paint([](Painter&) {});
}

void RenderTexture::Paint(const std::function<void(Painter&)>& paint) {
    DrawList drawing{_size};
    Painter painter(drawing);
    paint(painter);
    _surface = std::make_shared<Surface>(nullptr, std::move(drawing));
    _halved = nullptr;
    _readBack = nullptr;
}

const Bitmap& RenderTexture::Pixels() {
    return ReadBack().Pixels();
}

std::shared_ptr<Surface> RenderTexture::SurfaceFor(Vec2 targetPixels, bool grey) {
    if (grey) {
        return ReadBack().SurfaceFor(targetPixels, true);
    }
    if (Magnification(targetPixels, _size) > 0.5f) {
        return _surface;
    }
    if (!_halved) {
        DrawList drawing{(_size + 1) / 2};
        Painter(drawing).Picture(_surface, {{}, Vec2(drawing.Size)});
        _halved = std::make_shared<Surface>(nullptr, std::move(drawing));
    }
    return _halved;
}

BitmapTexture& RenderTexture::ReadBack() {
    if (!_readBack) {
        DrawList copy{_size};
        Painter(copy).Picture(_surface, {{}, Vec2(_size)});
        _readBack = std::make_unique<BitmapTexture>(Display::Current().Rasterize(copy));
    }
    return *_readBack;
}

}  // namespace brim::engine
