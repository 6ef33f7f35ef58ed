#include "hud/widgets/mesh_images.h"

#include <glm/gtx/euler_angles.hpp>

namespace brim::hud {
namespace {

std::shared_ptr<Surface> SurfaceOf(const ui::Image& image, const Painter& painter, const Rect& rect) {
    return image.Picture ? image.Picture->SurfaceFor(painter.PixelsOf(rect.Size()), image.Grey) : nullptr;
}

}  // namespace

void DiamondStrokeImage::Draw(Painter& painter, const Rect& rect) {
    // A clear one, which only takes the pointer, adds nothing to the frame.
    if (Tint.A <= 0) {
        return;
    }
    const float half = _thickness / 2;
    std::vector<Vec2> corners;
    std::vector<int> triangles;
    if (_hole) {
        corners = {{0.5f, 1}, {0, 0.5f},        {half, 0.5f}, {0.5f, half},
                   {0.5f, 0}, {1 - half, 0.5f}, {1, 0.5f},    {0.5f, 1 - half}};
        triangles = {2, 1, 0, 3, 1, 2, 4, 1, 3, 5, 4, 3, 6, 4, 5, 5, 7, 6, 0, 6, 7, 7, 2, 0};
    } else {
        corners = {{0.5f, 0}, {0, 0.5f + half}, {0.5f, 1}, {1, 0.5f + half}};
        triangles = {0, 1, 2, 2, 3, 0};
        if (half > 0) {
            corners.insert(corners.end(), {{0, 0.5f - half}, {1, 0.5f - half}});
            triangles.insert(triangles.end(), {4, 1, 0, 5, 0, 3});
        }
    }
    std::vector<MeshVertex> vertices;
    for (const Vec2& uv : corners) {
        vertices.push_back({rect.Min + rect.Size() * uv, Tint, uv});
    }
    painter.Mesh(SurfaceOf(*this, painter, rect), vertices, triangles);
}

bool DiamondStrokeImage::Contains(Vec2 point, const Rect& rect) {
    if (!rect.Contains(point) || rect.IsEmpty()) {
        return false;
    }
    // From the middle, as shares of the half size: the outer diamond is where the two add up to 1.
    const Vec2 off = glm::abs((point - rect.Center()) / (rect.Size() / 2.0f));
    if (_hole) {
        return off.x + off.y <= 1 && off.x + off.y >= 1 - _thickness;
    }
    // The upright side edges take the thickness from the height, and the slanted ones run from their ends.
    return off.y <= _thickness + (1 - _thickness) * (1 - off.x);
}

void MeshImage::Draw(Painter& painter, const Rect& rect) {
    if (!_mesh) {
        return;
    }
    const Vec3 angles = glm::radians(_rotation);
    const glm::mat3 turn(glm::eulerAngleYXZ(angles.y, angles.x, angles.z));
    std::vector<MeshVertex> vertices;
    for (std::size_t index = 0; index < _mesh->Vertices.size(); ++index) {
        vertices.push_back({Vec2(turn * _mesh->Vertices[index]) * rect.Size(), Tint, _mesh->Uv.at(index)});
    }
    painter.Mesh(SurfaceOf(*this, painter, rect), vertices,
                 std::span(_mesh->Triangles).first(_mesh->Triangles.size() / 3 * 3));
}

}  // namespace brim::hud
