#pragma once

#include <span>

#include "engine/gfx/draw_list.h"
#include "engine/gfx/texture.h"

namespace brim::engine {

struct MeshVertex {
    Vec2 Position;
    Color Tint;
    Vec2 Uv;  // From the texture's bottom left corner.
};

// Fills a draw list. Callers work in their own units with y up; `Transform` takes those to target pixels.
class Painter {
public:
    static constexpr Rect kWhole{{0, 0}, {1, 1}};

    // Starts out in target pixels, from the bottom left corner.
    explicit Painter(DrawList& list);

    void Picture(Texture& texture, const Rect& rect, Color tint = {}, bool grey = false, const Rect& uv = kWhole);
    void Picture(const std::shared_ptr<Surface>& surface, const Rect& rect, Color tint = {}, const Rect& uv = kWhole);
    void Fill(const Rect& rect, Color color) { Picture(nullptr, rect, color); }

    // A vertical gradient with smooth edges. `softness` widens the edge, as for a shadow.
    void RoundedRect(const Rect& rect, float radius, Color top, Color bottom, float softness = 0);

    void Mesh(const std::shared_ptr<Surface>& surface, std::span<const MeshVertex> vertices,
              std::span<const int> indices);

    // How many target pixels that many units cover.
    Vec2 PixelsOf(Vec2 size) const { return size * Vec2(glm::length(Transform.X), glm::length(Transform.Y)); }

    DrawList& List() const { return _list; }

    Affine Transform;
    float Alpha = 1;
    std::optional<Rect> Clip;  // In target pixels.

private:
    bool IsVisible(const Rect& rect) const;

    DrawList& _list;
};

}  // namespace brim::engine
