#pragma once

#include <vector>

#include "engine/ui/image.h"

namespace brim::hud {

// The outline of an isometric tile: a ring, or a filled diamond whose side corners are drawn out into upright edges.
class DiamondStrokeImage : public ui::Image {
public:
    // The thickness is a share of the size.
    DiamondStrokeImage(float thickness, bool hole) : _thickness(thickness), _hole(hole) {}

    void Draw(Painter& painter, const Rect& rect) override;
    // The pointer hits it only where it draws.
    bool Contains(Vec2 point, const Rect& rect) override;

private:
    float _thickness;
    bool _hole;
};

struct Mesh {
    std::vector<Vec3> Vertices;
    std::vector<Vec2> Uv;
    std::vector<int> Triangles;
};

// A mesh, turned and then stretched by its object's size about the pivot.
class MeshImage : public ui::Image {
public:
    explicit MeshImage(std::shared_ptr<const Mesh> mesh, Vec3 rotation = {})
        : _mesh(std::move(mesh)), _rotation(rotation) {}

    void Draw(Painter& painter, const Rect& rect) override;

private:
    std::shared_ptr<const Mesh> _mesh;
    Vec3 _rotation;  // Euler angles in degrees.
};

}  // namespace brim::hud
