#pragma once

#include "engine/data/shape.h"

namespace brim::progress {

// A tile's place on its map; y runs along the map's z.
struct Coords2D {
    int x = 0;
    int y = 0;

    bool operator==(const Coords2D&) const = default;

    void Fields(FieldList& fields) {
        fields("x", x);
        fields("y", y);
    }
};

// A block's cell in its tile; y is the layer.
struct Coords3D {
    int x = 0;
    int y = 0;
    int z = 0;

    bool operator==(const Coords3D&) const = default;

    void Fields(FieldList& fields) {
        fields("x", x);
        fields("y", y);
        fields("z", z);
    }
};

}  // namespace brim::progress
