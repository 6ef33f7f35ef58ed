#pragma once

#include <string>

#include "engine/gfx/texture.h"

namespace brim::tiles {

class ITileImageProvider {
public:
    virtual ~ITileImageProvider() = default;

    // A tile of the loaded map as the player has built it. Null, with the error logged, when there is none.
    virtual Sprite GetTileImage(const std::string& mapId, Vec2i coords) = 0;
    // Those pictures go; they are drawn again when next asked for.
    virtual void LetGoOfTilePictures() = 0;
};

}  // namespace brim::tiles
