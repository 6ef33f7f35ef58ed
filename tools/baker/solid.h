#pragma once

#include <optional>
#include <vector>

#include <glm/glm.hpp>

#include "finish.h"

namespace brim::baker {

/// Each shape fills the cube from -1 to 1 before it is placed.
enum class Shape { Box, Roof, Spire, Ball, Dome, Bowl, Cone };

struct Paint {
    glm::vec3 Colour{1};
    Finish Pattern = nullptr;
    bool IsSnowy = false;
    /// Keeps its edges sharp and lights its upper rim like its top, so that no seam shows between ground blocks.
    bool IsGround = false;
};

struct Ray {
    glm::vec3 Origin;
    glm::vec3 Direction;
};

/// A painted convex body: a ball or a cone cut by planes, or planes alone.
class Solid {
public:
    /// `taper` is a cone's upper radius over its lower one: 1 makes a cylinder.
    Solid(Shape shape, const glm::mat4& placement, Paint paint, float taper = 1);

    /// How far along the ray, which may be backwards, it enters and leaves the body.
    std::optional<glm::vec2> Cross(const Ray& ray) const;
    /// The normal at a point of the surface, bent near the edges as if they were rounded off.
    glm::vec3 NormalAt(glm::vec3 point) const;
    /// The lowest and highest value that `dot(axis, point)` can take in the body.
    glm::vec2 Extent(glm::vec3 axis) const;
    const Paint& Coat() const { return _paint; }

private:
    bool IsCurved() const { return _shape >= Shape::Ball; }
    float RadiusAt(float height) const { return 1 + _slope * (height + 1); }
    std::optional<glm::vec2> CrossCurve(const Ray& ray) const;

    Shape _shape;
    glm::mat4 _placement;
    glm::mat4 _toLocal;
    std::vector<glm::vec4> _planes;
    float _slope;
    Paint _paint;
};

}  // namespace brim::baker
