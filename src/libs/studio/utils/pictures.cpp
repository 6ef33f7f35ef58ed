/*
 * Loads pictures from local files and from the resource store, and measures the visible part of a
 * texture. The background loaders differ in the name that LoadBackground adds to the path, such as
 * "art/backgrounds/day".
 */
#include "libs/studio/utils/pictures.h"

#include <limits>

#include "engine/core/errors.h"

namespace brim::libs {
namespace {

Sprite LoadBackground(const char* name) {
    return resources::LoadSprite(std::string(LoadBackgroundUtil::BackgroundsPath) + name);
}

}  // namespace

std::shared_ptr<Texture> TextureUtil::LoadTextureFromLocalPath(const std::filesystem::path& filePath) {
    // This overload reports errors through its argument, so a failed lookup counts as no file and
    // does not throw.
    if (std::error_code ignored; !std::filesystem::is_regular_file(filePath, ignored)) {
        return nullptr;
    }
    try {
        return std::make_shared<BitmapTexture>(Bitmap::Decode(resources::ReadFile(filePath)));
    } catch (const FormatException&) {
        return std::make_shared<BitmapTexture>(Bitmap(Vec2i(1, 1)));
    }
}

Rect TextureUtil::GetNonTransparentRect(Texture& texture) {
    constexpr float kInfinity = std::numeric_limits<float>::infinity();
    const auto& pixels = texture.Pixels();
    // Starting inside out lets the first visible pixel set both corners.
    Rect visible{Vec2(kInfinity), Vec2(-kInfinity)};
    for (int y = 0; y < pixels.Size().y; ++y) {
        for (int x = 0; x < pixels.Size().x; ++x) {
            if (pixels.At(x, y).A > 0) {
                // Turns rows counted from the top into rows from the bottom: with a height of 10,
                // row 0 becomes 9. Max is the last visible pixel itself, so a single one gives Min
                // equal to Max.
                const Vec2 fromBottom(x, pixels.Size().y - 1 - y);
                visible = {glm::min(visible.Min, fromBottom), glm::max(visible.Max, fromBottom)};
            }
        }
    }
    return visible;
}

Sprite LoadBackgroundUtil::LoadMorning() {
    return LoadBackground("morning");
}

Sprite LoadBackgroundUtil::LoadDay() {
    return LoadBackground("day");
}

Sprite LoadBackgroundUtil::LoadEvening() {
    return LoadBackground("evening");
}

Sprite LoadBackgroundUtil::LoadNight() {
    return LoadBackground("night");
}

}  // namespace brim::libs
