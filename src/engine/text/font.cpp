/*
 * Measures and rasterises text with SDL_ttf through a shared Typeface, which holds the font file,
 * the open faces and the finished rasters. Width scales the result of one large face; Rasterize
 * uses a face of the exact size and outline and keeps each raster under its text, size and
 * outline.
 */
#include "engine/text/font.h"

#include <map>
#include <tuple>

#include <SDL_ttf.h>

#include "engine/core/errors.h"
#include "engine/core/per_run.h"
#include "engine/resources/resources.h"

namespace brim::engine::font {
namespace {

// Texts are measured once, at this size, so that lines break alike in every window.
constexpr int kMeasuringSize = 128;
constexpr std::size_t kMaxOpenFaces = 48;
constexpr std::size_t kMaxKeptTexts = 400;

class Typeface {
public:
    Typeface() : _file(resources::ReadFile(resources::Root() / "fonts/game.ttf")) { TTF_Init(); }
    ~Typeface() {
        // Faces must be closed before TTF_Quit, and the members would be destroyed only after this
        // body.
        _faces.clear();
        TTF_Quit();
    }

    TTF_Font* Face(int size, int outline) {
        if (const auto open = _faces.find({size, outline}); open != _faces.end()) {
            return open->second.get();
        }
        if (_faces.size() >= kMaxOpenFaces) {
            // Closes every face at once, so a pointer from an earlier call may dangle: use a face
            // before asking for the next.
            _faces.clear();
        }
        // The face goes on reading from this memory while it is open, so _file must neither change
        // nor go first.
        auto* face = TTF_OpenFontRW(SDL_RWFromConstMem(_file.data(), static_cast<int>(_file.size())), SDL_TRUE, size);
        if (!face) {
            throw IOException(std::string("Cannot open the font: ") + TTF_GetError());
        }
        TTF_SetFontHinting(face, TTF_HINTING_LIGHT_SUBPIXEL);
        TTF_SetFontOutline(face, outline);
        _faces[{size, outline}] = {face, TTF_CloseFont};
        return face;
    }

    std::map<std::tuple<std::string, int, int>, Raster> Texts;

private:
    std::string _file;
    std::map<std::pair<int, int>, std::shared_ptr<TTF_Font>> _faces;
};

}  // namespace

float Width(std::string_view text, float size) {
    int width = 0;
    TTF_SizeUTF8(PerRun<Typeface>().Face(kMeasuringSize, 0), std::string(text).c_str(), &width, nullptr);
    // A text 640 wide at size 128 is 80 wide at size 16.
    return width * size / kMeasuringSize;
}

Raster Rasterize(std::string_view text, int pixelSize, int outlinePixels) {
    auto& typeface = PerRun<Typeface>();
    if (typeface.Texts.size() >= kMaxKeptTexts) {
        // Rasters still held elsewhere stay, so the map can exceed its limit while they are in
        // use.
        std::erase_if(typeface.Texts, [](const auto& entry) { return entry.second.Pixels.use_count() <= 1; });
    }
    auto& raster = typeface.Texts[{std::string(text), pixelSize, outlinePixels}];
    if (!raster.Pixels) {
        auto* glyphs = TTF_RenderUTF8_Blended(typeface.Face(pixelSize, outlinePixels), std::string(text).c_str(),
                                              {255, 255, 255, 255});
        // Text of no width yields no glyphs; a bitmap of one pixel keeps Pixels from being null.
        auto pixels = std::make_shared<Bitmap>(glyphs ? Bitmap::Adopt(glyphs) : Bitmap({1, 1}));
        raster.Size = pixels->Size();
        // Text is made again from its string, so the card's copy is all that is kept once it has one.
        raster.Pixels = std::make_shared<Surface>(Surface{.Pixels = std::move(pixels), .DropPixelsOnUpload = true});
    }
    return raster;
}

}  // namespace brim::engine::font
