#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/gfx/bitmap.h"

struct SDL_Texture;

namespace brim::engine {

struct Surface;

// A frame, or an off-screen picture, as triangles in target pixels with y down.
// It is plain data, so that a frame equal to the last one need not be drawn again.
struct DrawList {
    struct Vertex {
        Vec2 Position;
        Pixel Tint;
        Vec2 Uv;
        bool operator==(const Vertex&) const = default;
    };

    struct Batch {
        std::shared_ptr<Surface> Source;  // None for plain colour.
        std::optional<Rect> Clip;
        int FirstVertex = 0;
        int FirstIndex = 0;
        bool operator==(const Batch&) const = default;
    };

    Vec2i Size;
    std::vector<Vertex> Vertices;
    std::vector<int> Indices;  // Counted from their batch's first vertex.
    std::vector<Batch> Batches;

    bool operator==(const DrawList&) const = default;
};

// Pixels that never change, given as a bitmap or as a drawing. They reach the graphics card on first use,
// so a game that nobody looks at needs no card.
struct Surface {
    std::shared_ptr<const Bitmap> Pixels;
    std::optional<DrawList> Drawing;
    std::shared_ptr<SDL_Texture> Uploaded;
    // Pixels that can be made again let go of their memory once the card has them.
    bool DropPixelsOnUpload = false;
};

}  // namespace brim::engine
