#pragma once

#include <functional>
#include <future>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/gfx/bitmap.h"
#include "engine/gfx/draw_list.h"

namespace brim::engine {

class Painter;
struct Surface;

// Something that can be drawn into a rectangle.
class Texture {
public:
    virtual ~Texture() = default;

    virtual Vec2i Size() const = 0;
    virtual const Bitmap& Pixels() = 0;

    // The version that looks best at that size on the target.
    virtual std::shared_ptr<Surface> SurfaceFor(Vec2 targetPixels, bool grey) = 0;

    // `uv` runs from the bottom left corner (0, 0) to the top right (1, 1).
    virtual float AlphaAt(Vec2 uv);

    // Of the pixels on every `step`th row and column from the top left, those of at least that alpha: the smallest
    // rectangle that holds their top left corners, in pixels from the bottom left. None when there are none. Reading
    // it does not keep the full pixels.
    virtual std::optional<Rect> PaintedBounds(std::uint8_t faintest, int step);

    // Begins, away from the main thread, the work that drawing at that size in colour would do.
    virtual void Prepare(Vec2 /*targetPixels*/) {}
    // The same for drawing it grey.
    virtual void PrepareGrey(Vec2 /*targetPixels*/) {}
    // Begins, away from the main thread, reading again the full pixels that have been let go of, for a picture that
    // is soon to be drawn at a size not made yet, or read.
    virtual void PreparePixels() {}
    // Begins, away from the main thread, what AlphaAt would read, for a picture that a touch may test.
    virtual void PrepareAlpha() { PreparePixels(); }

    // Frees what is kept only to make other sizes, where it can be had again: for a picture that is drawn at the
    // sizes already made. Drawing it at another size then reads it again.
    virtual void LetGoOfPixels() {}
};

using Sprite = std::shared_ptr<Texture>;

// A picture of fixed size. Smaller and grey versions are made when they are first drawn, or beside the game when they
// are prepared. One that can be read again can let go of its full pixels, unless they have been asked for.
class BitmapTexture : public Texture {
public:
    explicit BitmapTexture(Bitmap bitmap, std::function<Bitmap()> readAgain = {})
        : _size(bitmap.Size()), _full(std::make_shared<Bitmap>(std::move(bitmap))), _readAgain(std::move(readAgain)) {}

    Vec2i Size() const override { return _size; }
    const Bitmap& Pixels() override;
    std::shared_ptr<Surface> SurfaceFor(Vec2 targetPixels, bool grey) override;
    float AlphaAt(Vec2 uv) override;
    // From the alpha kept, where the full pixels have been let go of.
    std::optional<Rect> PaintedBounds(std::uint8_t faintest, int step) override;
    void Prepare(Vec2 targetPixels) override;
    void PrepareGrey(Vec2 targetPixels) override;
    void PreparePixels() override;
    // Its alpha outlasts the pixels let go of, so a touch never waits for them.
    void PrepareAlpha() override {}
    void LetGoOfPixels() override;
    // Whether the full picture is in memory now.
    bool HoldsFullPixels() const { return static_cast<bool>(_full); }

private:
    int HalvingsFor(Vec2 targetPixels) const;
    void PrepareLevel(int halvings, bool grey);
    std::optional<Bitmap> TakePrepared(int halvings, bool grey);
    std::shared_ptr<Surface> Level(int halvings, bool grey);
    std::shared_ptr<const Bitmap> LevelPixels(int halvings, bool grey);
    const std::shared_ptr<const Bitmap>& Full();
    void KeepAlpha(const Bitmap& pixels);

    Vec2i _size;
    std::shared_ptr<const Bitmap> _full;  // None while it can be read again.
    std::function<Bitmap()> _readAgain;   // None once the pixels have been asked for: they stay.
    // What a touch asks of the pixels let go of: row by row, as runs of one alpha where that is smaller.
    struct AlphaRun {
        std::uint16_t Until;  // One past its last column.
        std::uint8_t Alpha;
    };
    std::vector<std::uint8_t> _alpha;
    std::vector<std::uint32_t> _alphaRows;  // Where each row's runs begin, and where the last ends.
    std::vector<AlphaRun> _alphaRuns;
    std::map<std::pair<int, bool>, std::shared_ptr<Surface>> _levels;
    std::map<std::pair<int, bool>, std::future<Bitmap>> _preparing;
    std::future<Bitmap> _readingAgain;
};

// An SVG picture, rasterised near each size at which it is drawn. Its own size is read from the file where it is
// written there, so a picture that is never drawn or touched is never rasterised. Throws FormatException.
class VectorTexture : public Texture {
public:
    explicit VectorTexture(std::string svg);

    Vec2i Size() const override { return _size; }
    const Bitmap& Pixels() override;
    std::shared_ptr<Surface> SurfaceFor(Vec2 targetPixels, bool grey) override;
    void Prepare(Vec2 targetPixels) override;
    void PreparePixels() override;

private:
    int StepFor(Vec2 targetPixels) const;
    Vec2i StepSize(int step) const;
    std::shared_ptr<Surface> NearestMade(int step, bool grey) const;

    std::shared_ptr<const std::string> _svg;
    Vec2i _size;
    std::optional<Bitmap> _natural;
    std::map<std::pair<int, bool>, std::shared_ptr<Surface>> _steps;
    std::map<int, std::shared_future<Bitmap>> _preparing;
    std::future<Bitmap> _rasterising;
};

// An off-screen picture. Painting only records; the graphics card does the work when the picture is first shown.
// One drawn only at half its size or less keeps only that size: its full size lasts just as long as drawing the half.
class RenderTexture : public Texture {
public:
    explicit RenderTexture(Vec2i size);

    // Replaces the picture. The painter's units are this texture's pixels, from its bottom left corner, y up.
    void Paint(const std::function<void(Painter&)>& paint);

    Vec2i Size() const override { return _size; }
    const Bitmap& Pixels() override;
    std::shared_ptr<Surface> SurfaceFor(Vec2 targetPixels, bool grey) override;

private:
    BitmapTexture& ReadBack();
    DrawList Halve() const;

    Vec2i _size;
    DrawList _recording;  // None once the full size has been made from it.
    std::shared_ptr<Surface> _full;
    std::shared_ptr<Surface> _halved;
    std::unique_ptr<BitmapTexture> _readBack;
};

}  // namespace brim::engine
