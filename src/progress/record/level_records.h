#pragma once

#include <string>

#include "engine/gfx/texture.h"
#include "progress/record/coords.h"

namespace brim::progress {

// Where the tile of a given number lies on its map.
struct MapOrderMapper {
    int TileId = 0;
    Coords2D Coordinates;

    void Fields(FieldList& fields) {
        fields("TileId", TileId);
        fields("Coordinates", Coordinates);
    }
};

struct BlockModel {
    int Type = 0;
    int Count = 0;
    std::string Name;
};

struct RecommendDrawTileModel {
    std::string Name;
    int Weight = 0;
};

struct DecorationData {
    std::string Name;
    engine::Sprite Sprite;
    std::string AssignedToLevel;
};

}  // namespace brim::progress
