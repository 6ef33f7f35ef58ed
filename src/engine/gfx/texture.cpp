#include "engine/gfx/texture.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <deque>
#include <limits>
#include <mutex>

#include "engine/async/background.h"
#include "engine/core/per_run.h"
#include "engine/gfx/display.h"
#include "engine/gfx/painter.h"

namespace brim::engine {
namespace {

float Magnification(Vec2 targetPixels, Vec2i size) {
    const Vec2 ratio = targetPixels / glm::max(Vec2(size), Vec2(1));
    return std::max({ratio.x, ratio.y, 1.0f / 64});
}

// A smaller, grey or rasterised version, which is only ever read to be uploaded.
std::shared_ptr<Surface> SurfaceOf(Bitmap bitmap) {
    return std::make_shared<Surface>(
        Surface{.Pixels = std::make_shared<Bitmap>(std::move(bitmap)), .DropPixelsOnUpload = true});
}

// A whole number of pixels, as in width="128" or "128px"; anything else is left to the rasteriser.
std::optional<int> PlainLength(std::string_view tag, std::string_view name) {
    for (auto at = tag.find(name); at != tag.npos; at = tag.find(name, at + 1)) {
        if (at == 0 || !std::isspace(static_cast<unsigned char>(tag[at - 1]))) {
            continue;
        }
        auto rest = tag.substr(at + name.size());
        if (!rest.starts_with("=\"")) {
            continue;
        }
        rest.remove_prefix(2);
        int value = 0;
        const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), value);
        const auto unit = rest.substr(static_cast<std::size_t>(end - rest.data()));
        const bool plain = error == std::errc{} && value > 0 && (unit.starts_with('"') || unit.starts_with("px\""));
        return plain ? std::optional(value) : std::nullopt;
    }
    return std::nullopt;
}

// The size that the rasteriser gives the picture when asked for none: that of the outer element.
std::optional<Vec2i> DeclaredSize(std::string_view svg) {
    const auto start = svg.find("<svg");
    const auto end = svg.find('>', start);
    if (start == svg.npos || end == svg.npos) {
        return std::nullopt;
    }
    const auto tag = svg.substr(start, end - start);
    const auto width = PlainLength(tag, "width"), height = PlainLength(tag, "height");
    return width && height ? std::optional(Vec2i(*width, *height)) : std::nullopt;
}

// Prepared versions are made one after another on one worker, so that a screenful of them neither starts a thread
// for each nor takes every core from the game.
class Preparations {
public:
    void Add(std::function<void()> job) {
        const std::scoped_lock lock(_queue->Lock);
        _queue->Jobs.push_back(std::move(job));
        if (!std::exchange(_queue->Draining, true)) {
            thread_pool::Post([queue = _queue] { Drain(*queue); });
        }
    }

private:
    struct Queue {
        std::mutex Lock;
        std::deque<std::function<void()>> Jobs;
        bool Draining = false;
    };

    static void Drain(Queue& queue) {
        for (;;) {
            std::function<void()> job;
            {
                const std::scoped_lock lock(queue.Lock);
                if (queue.Jobs.empty()) {
                    queue.Draining = false;
                    return;
                }
                job = std::move(queue.Jobs.front());
                queue.Jobs.pop_front();
            }
            job();
        }
    }

    std::shared_ptr<Queue> _queue = std::make_shared<Queue>();
};

Vec2i PixelAt(Vec2 uv, Vec2i size) {
    return glm::clamp(Vec2i(Vec2(uv.x, 1 - uv.y) * Vec2(size)), Vec2i(0), size - 1);
}

// Adds the sampled pixels of [from, until) on row y of a picture `height` high.
void TakeIn(std::optional<Rect>& bounds, int from, int until, int y, int height, int step) {
    const int first = (from + step - 1) / step * step, last = (until - 1) / step * step;
    if (first > last) {
        return;
    }
    const Rect row{Vec2(first, height - y), Vec2(last, height - y)};
    bounds = bounds ? Rect{glm::min(bounds->Min, row.Min), glm::max(bounds->Max, row.Max)} : row;
}

std::optional<Rect> BoundsOf(const Bitmap& pixels, std::uint8_t faintest, int step) {
    const Vec2i size = pixels.Size();
    std::optional<Rect> bounds;
    for (int y = 0; y < size.y; y += step) {
        for (int x = 0; x < size.x; x += step) {
            if (pixels.At(x, y).A >= faintest) {
                TakeIn(bounds, x, x + 1, y, size.y, step);
            }
        }
    }
    return bounds;
}

}  // namespace

std::optional<Rect> Texture::PaintedBounds(std::uint8_t faintest, int step) {
    return BoundsOf(Pixels(), faintest, step);
}

std::optional<Rect> BitmapTexture::PaintedBounds(std::uint8_t faintest, int step) {
    if (_full || (_alphaRows.empty() && _alpha.empty())) {
        return BoundsOf(*Full(), faintest, step);
    }
    std::optional<Rect> bounds;
    for (int y = 0; y < _size.y; y += step) {
        if (_alphaRows.empty()) {
            const auto* row = &_alpha[static_cast<std::size_t>(y) * _size.x];
            for (int x = 0; x < _size.x; x += step) {
                if (row[x] >= faintest) {
                    TakeIn(bounds, x, x + 1, y, _size.y, step);
                }
            }
            continue;
        }
        int from = 0;
        for (auto run = _alphaRows[y]; run < _alphaRows[y + 1]; ++run) {
            const auto [until, alpha] = _alphaRuns[run];
            if (alpha >= faintest) {
                TakeIn(bounds, from, until, y, _size.y, step);
            }
            from = until;
        }
    }
    return bounds;
}

float Texture::AlphaAt(Vec2 uv) {
    const auto& pixels = Pixels();
    const Vec2i at = PixelAt(uv, pixels.Size());
    return pixels.At(at.x, at.y).A / 255.0f;
}

// A touch does not read a picture that has been let go of again.
float BitmapTexture::AlphaAt(Vec2 uv) {
    const Vec2i at = PixelAt(uv, _size);
    if (_full) {
        return _full->At(at.x, at.y).A / 255.0f;
    }
    if (!_alphaRows.empty()) {
        const auto first = _alphaRuns.begin() + _alphaRows[at.y], last = _alphaRuns.begin() + _alphaRows[at.y + 1];
        return std::upper_bound(first, last, at.x, [](int x, const AlphaRun& run) { return x < run.Until; })->Alpha /
               255.0f;
    }
    return _alpha[static_cast<std::size_t>(at.y) * _size.x + at.x] / 255.0f;
}

// Bilinear filtering copes with shrinking by up to a half.
int BitmapTexture::HalvingsFor(Vec2 targetPixels) const {
    return std::max(0, static_cast<int>(-std::log2(Magnification(targetPixels, Size()))));
}

std::shared_ptr<Surface> BitmapTexture::SurfaceFor(Vec2 targetPixels, bool grey) {
    return Level(HalvingsFor(targetPixels), grey);
}

void BitmapTexture::Prepare(Vec2 targetPixels) {
    PrepareLevel(HalvingsFor(targetPixels), false);
}

void BitmapTexture::PrepareGrey(Vec2 targetPixels) {
    PrepareLevel(HalvingsFor(targetPixels), true);
}

// A worker starts from the largest level on the way that still has its pixels, else from the full picture, which it
// reads again itself when it has been let go of.
void BitmapTexture::PrepareLevel(int halvings, bool grey) {
    const std::pair key(halvings, grey);
    if ((halvings == 0 && !grey) || _levels.contains(key) || _preparing.contains(key)) {
        return;
    }
    int from = 0;
    std::shared_ptr<const Bitmap> start = _full;
    for (int level = halvings; level > 0; --level) {
        if (const auto made = _levels.find({level, false});
            made != _levels.end() && made->second && made->second->Pixels) {
            from = level;
            start = made->second->Pixels;
            break;
        }
    }
    auto readAgain = start ? std::function<Bitmap()>() : _readAgain;
    auto done = std::make_shared<std::promise<Bitmap>>();
    _preparing.emplace(key, done->get_future());
    PerRun<Preparations>().Add([done, start, readAgain = std::move(readAgain), from, halvings, grey] {
        try {
            std::optional<Bitmap> read, made;
            const Bitmap* pixels = start ? start.get() : &read.emplace(readAgain());
            for (int level = from; level < halvings; ++level) {
                Bitmap half = pixels->Halved();
                pixels = &made.emplace(std::move(half));
            }
            done->set_value(grey ? pixels->Greyed() : std::move(*made));
        } catch (...) {
            done->set_exception(std::current_exception());
        }
    });
}

// A version that is not ready yet is made here instead, as though it had never been prepared.
std::optional<Bitmap> BitmapTexture::TakePrepared(int halvings, bool grey) {
    const auto prepared = _preparing.find({halvings, grey});
    if (prepared == _preparing.end()) {
        return std::nullopt;
    }
    std::optional<Bitmap> bitmap;
    if (prepared->second.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
        try {
            bitmap = prepared->second.get();
        } catch (const std::exception&) {
            // Broken, or dropped as the game quits.
        }
    }
    _preparing.erase(prepared);
    return bitmap;
}

const Bitmap& BitmapTexture::Pixels() {
    const auto& full = Full();
    _readAgain = nullptr;
    _alpha = {};
    _alphaRows = {};
    _alphaRuns = {};
    return *full;
}

// Pixels that are not read yet are read here instead, as though they had never been prepared.
const std::shared_ptr<const Bitmap>& BitmapTexture::Full() {
    if (!_full) {
        std::optional<Bitmap> read;
        if (_readingAgain.valid() && _readingAgain.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
            try {
                read = _readingAgain.get();
            } catch (const std::exception&) {
                // Broken, or dropped as the game quits.
            }
        }
        _readingAgain = {};
        _full = std::make_shared<const Bitmap>(read ? std::move(*read) : _readAgain());
    }
    return _full;
}

void BitmapTexture::PreparePixels() {
    if (_full || !_readAgain || _readingAgain.valid()) {
        return;
    }
    auto done = std::make_shared<std::promise<Bitmap>>();
    _readingAgain = done->get_future();
    PerRun<Preparations>().Add([done, readAgain = _readAgain] {
        try {
            done->set_value(readAgain());
        } catch (...) {
            done->set_exception(std::current_exception());
        }
    });
}

std::shared_ptr<Surface> BitmapTexture::Level(int halvings, bool grey) {
    auto& level = _levels[{halvings, grey}];
    if (auto prepared = level ? std::nullopt : TakePrepared(halvings, grey)) {
        level = SurfaceOf(std::move(*prepared));
    }
    if (!level) {
        level = grey           ? SurfaceOf(LevelPixels(halvings, false)->Greyed())
                : halvings > 0 ? SurfaceOf(LevelPixels(halvings - 1, false)->Halved())
                               : std::make_shared<Surface>(
                                     Surface{.Pixels = Full(), .DropPixelsOnUpload = static_cast<bool>(_readAgain)});
    }
    return level;
}

void BitmapTexture::LetGoOfPixels() {
    if (!_readAgain || !_full) {
        return;
    }
    if (_alpha.empty() && _alphaRows.empty()) {
        KeepAlpha(*_full);
    }
    _full = nullptr;
}

// Most pictures are clear around an opaque middle, so their rows are a few runs each; a picture whose alpha changes
// too often for that keeps a byte a pixel.
void BitmapTexture::KeepAlpha(const Bitmap& pixels) {
    const std::size_t area = static_cast<std::size_t>(_size.x) * _size.y;
    if (_size.x <= std::numeric_limits<std::uint16_t>::max()) {
        std::vector<std::uint32_t> rows{0};
        std::vector<AlphaRun> runs;
        for (int y = 0; y < _size.y && runs.size() * sizeof(AlphaRun) < area; ++y) {
            for (int x = 0; x < _size.x; ++x) {
                const auto alpha = pixels.At(x, y).A;
                if (runs.size() == rows.back() || runs.back().Alpha != alpha) {
                    runs.push_back({});
                }
                runs.back() = {static_cast<std::uint16_t>(x + 1), alpha};
            }
            rows.push_back(static_cast<std::uint32_t>(runs.size()));
        }
        if (rows.size() == static_cast<std::size_t>(_size.y) + 1 && runs.size() * sizeof(AlphaRun) < area) {
            runs.shrink_to_fit();
            _alphaRows = std::move(rows);
            _alphaRuns = std::move(runs);
            return;
        }
    }
    _alpha.resize(area);
    std::transform(pixels.Data(), pixels.Data() + area, _alpha.begin(), [](const Pixel& pixel) { return pixel.A; });
}

// A level that has been uploaded no longer has its pixels, and is made again from the full picture.
std::shared_ptr<const Bitmap> BitmapTexture::LevelPixels(int halvings, bool grey) {
    if (halvings == 0 && !grey) {
        return Full();
    }
    if (const auto made = _levels.find({halvings, grey});
        made != _levels.end() && made->second && made->second->Pixels) {
        return made->second->Pixels;
    }
    return std::make_shared<const Bitmap>(grey ? LevelPixels(halvings, false)->Greyed()
                                               : LevelPixels(halvings - 1, false)->Halved());
}

VectorTexture::VectorTexture(std::string svg) : _svg(std::make_shared<const std::string>(std::move(svg))) {
    if (const auto size = DeclaredSize(*_svg)) {
        _size = *size;
    } else {
        _natural = Bitmap::Decode(*_svg);
        _size = _natural->Size();
    }
}

// Rasterised here when a preparation has not done it yet.
const Bitmap& VectorTexture::Pixels() {
    if (!_natural && _rasterising.valid() &&
        _rasterising.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
        try {
            _natural = _rasterising.get();
        } catch (const std::exception&) {
            // Broken, or dropped as the game quits.
        }
    }
    _rasterising = {};
    if (!_natural) {
        _natural = Bitmap::DecodeSvg(*_svg, _size);
    }
    return *_natural;
}

void VectorTexture::PreparePixels() {
    if (_natural || _rasterising.valid()) {
        return;
    }
    auto done = std::make_shared<std::promise<Bitmap>>();
    _rasterising = done->get_future();
    PerRun<Preparations>().Add([done, svg = _svg, size = _size] {
        try {
            done->set_value(Bitmap::DecodeSvg(*svg, size));
        } catch (...) {
            done->set_exception(std::current_exception());
        }
    });
}

// Two sizes to each doubling: sharp enough, and a growing icon does not rasterise at every frame.
int VectorTexture::StepFor(Vec2 targetPixels) const {
    constexpr float kLargestSide = 2048;
    const float wanted = std::min(Magnification(targetPixels, Size()), kLargestSide / std::max(Size().x, Size().y));
    return static_cast<int>(std::ceil(std::log2(wanted) * 2));
}

Vec2i VectorTexture::StepSize(int step) const {
    return glm::ceil(Vec2(Size()) * std::exp2(step / 2.0f));
}

std::shared_ptr<Surface> VectorTexture::SurfaceFor(Vec2 targetPixels, bool grey) {
    const int step = StepFor(targetPixels);
    if (const auto made = _steps.find({step, grey}); made != _steps.end()) {
        return made->second;
    }
    // A picture that is already on the screen at another size stays there, scaled, until this size is made beside
    // the game: a growing icon then never waits for the rasteriser.
    auto prepared = _preparing.find(step);
    const bool startable = prepared == _preparing.end() && !_steps.contains({step, false});
    const bool unfinished =
        prepared != _preparing.end() && prepared->second.wait_for(std::chrono::seconds(0)) != std::future_status::ready;
    if (startable || unfinished) {
        if (auto standIn = NearestMade(step, grey)) {
            Prepare(targetPixels);
            return standIn;
        }
    }
    std::optional<Bitmap> bitmap;
    if (prepared != _preparing.end()) {
        try {
            bitmap = prepared->second.get();
        } catch (const std::exception&) {
            // Dropped as the game quits, or broken: made here instead.
        }
        _preparing.erase(prepared);
    }
    if (!bitmap) {
        bitmap = Bitmap::DecodeSvg(*_svg, StepSize(step));
    }
    auto& surface = _steps[{step, grey}];
    surface = SurfaceOf(grey ? bitmap->Greyed() : std::move(*bitmap));
    return surface;
}

// The made size closest to a step, the larger one of two equally close.
std::shared_ptr<Surface> VectorTexture::NearestMade(int step, bool grey) const {
    std::shared_ptr<Surface> nearest;
    int distance = 0;
    for (const auto& [key, surface] : _steps) {
        const auto [madeStep, madeGrey] = key;
        const int away = std::abs(madeStep - step);
        if (madeGrey == grey && (!nearest || away < distance || (away == distance && madeStep > step))) {
            nearest = surface;
            distance = away;
        }
    }
    return nearest;
}

void VectorTexture::Prepare(Vec2 targetPixels) {
    const int step = StepFor(targetPixels);
    if (_steps.contains({step, false}) || _preparing.contains(step)) {
        return;
    }
    auto done = std::make_shared<std::promise<Bitmap>>();
    _preparing.emplace(step, done->get_future().share());
    thread_pool::Post([done, svg = _svg, size = StepSize(step)] {
        try {
            done->set_value(Bitmap::DecodeSvg(*svg, size));
        } catch (...) {
            done->set_exception(std::current_exception());
        }
    });
}

RenderTexture::RenderTexture(Vec2i size) : _size(glm::max(size, Vec2i(1))) {
    Paint([](Painter&) {});
}

void RenderTexture::Paint(const std::function<void(Painter&)>& paint) {
    DrawList drawing{_size};
    Painter painter(drawing);
    paint(painter);
    _recording = std::move(drawing);
    _full = nullptr;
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
        if (!_full) {
            // Once drawn, the full size is the picture, and the pictures that the recording draws can go.
            _full = std::make_shared<Surface>(nullptr, std::exchange(_recording, {}));
        }
        return _full;
    }
    if (!_halved) {
        _halved = std::make_shared<Surface>(nullptr, Halve());
    }
    return _halved;
}

// Drawn from the full size; one made for it alone goes as soon as the half size is on the card.
DrawList RenderTexture::Halve() const {
    DrawList drawing{(_size + 1) / 2};
    Painter(drawing).Picture(_full ? _full : std::make_shared<Surface>(nullptr, _recording), {{}, Vec2(drawing.Size)});
    return drawing;
}

BitmapTexture& RenderTexture::ReadBack() {
    if (!_readBack) {
        if (_full) {
            DrawList copy{_size};
            Painter(copy).Picture(_full, {{}, Vec2(_size)});
            _readBack = std::make_unique<BitmapTexture>(Display::Current().Rasterize(copy));
        } else {
            _readBack = std::make_unique<BitmapTexture>(Display::Current().Rasterize(_recording));
        }
    }
    return *_readBack;
}

}  // namespace brim::engine
