/*
 * Inverts affine maps and finds the upright box around a mapped rectangle.
 */
#include "engine/core/math.h"

namespace brim::engine {

Affine Affine::Inverse() const {
    const float determinant = Determinant();
    if (determinant == 0) {
        return {{0, 0}, {0, 0}, {0, 0}};
    }
    Affine inverse{Vec2(Y.y, -X.y) / determinant, Vec2(-Y.x, X.x) / determinant};
    // Origin is still zero here, so the product applies only the axes. Doubling with origin (6, 0)
    // inverts to halving with origin (-3, 0).
    inverse.Origin = -(inverse * Origin);
    return inverse;
}

Rect Affine::Bounds(const Rect& rect) const {
    const Vec2 center = *this * rect.Center();
    const Vec2 half = rect.Size() / 2.0f;
    // Absolute values give the farthest corner on each axis, whatever the rotation or mirroring.
    const Vec2 reach = glm::abs(X * half.x) + glm::abs(Y * half.y);
    return {center - reach, center + reach};
}

}  // namespace brim::engine
