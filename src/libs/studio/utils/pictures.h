#pragma once

#include "engine/resources/resources.h"

namespace brim::libs {
namespace TextureUtil {

// Null when there is no such file, and a single pixel when it is not a picture.
std::shared_ptr<Texture> LoadTextureFromLocalPath(const std::filesystem::path& filePath);

// In this engine a sprite is a whole texture, drawn about its centre.
inline Sprite ToSprite(std::shared_ptr<Texture> texture) {
    return texture;
}

// From the first visible column and row to the last, counted from the bottom left.
// Without a visible pixel, Min is plus infinity and Max minus infinity.
Rect GetNonTransparentRect(Texture& texture);

}  // namespace TextureUtil

// Each gives null when the resource store has no such picture.
namespace LoadBackgroundUtil {

inline constexpr std::string_view BackgroundsPath = "art/backgrounds/";

Sprite LoadMorning();
Sprite LoadDay();
Sprite LoadEvening();
Sprite LoadNight();

}  // namespace LoadBackgroundUtil

namespace ColorValuesUtil {

inline constexpr Color _progressBarBgDefaultColor{0.647f, 0.792f, 0.878f, 1};
inline constexpr Color _progressBarDefaultColor{0.203f, 0.443f, 0.588f, 1};
inline constexpr Color _progressBarBgUpgradeColor{0.6f, 0.984f, 0.447f, 1};
inline constexpr Color _progressBarUpgradeColor{0.384f, 0.78f, 0.196f, 1};
inline constexpr Color _LockedColor{0.243f, 0.243f, 0.243f, 1};
inline constexpr Color _defaultColor{1, 1, 1, 1};
inline constexpr Color _inactiveButtonTextColor{1, 1, 1, 0.7f};

}  // namespace ColorValuesUtil
}  // namespace brim::libs
