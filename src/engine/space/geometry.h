#pragma once

#include "engine/core/math.h"

// The vocabulary of three dimensions: x to the right, y up, z forward. Angles are in degrees.
namespace brim::engine {

namespace axis {
inline constexpr Vec3 Right{1, 0, 0}, Up{0, 1, 0}, Forward{0, 0, 1};
}

inline constexpr Quat kNoRotation{1, 0, 0, 0};

// A box along the world's axes.
struct Bounds {
    Vec3 Min;
    Vec3 Max;

    bool operator==(const Bounds&) const = default;
};

struct Ray {
    Vec3 Origin;
    Vec3 Direction;  // Of length 1.
};

// Turns about z, then x, then y.
inline Quat FromEulerAngles(Vec3 degrees) {
    const Vec3 angles = glm::radians(degrees);
    return glm::angleAxis(angles.y, axis::Up) * glm::angleAxis(angles.x, axis::Right) *
           glm::angleAxis(angles.z, axis::Forward);
}

inline Vec3 EulerAnglesOf(Quat rotation) {
    const glm::mat3 m = glm::mat3_cast(rotation);
    return glm::degrees(
        Vec3(glm::asin(glm::clamp(-m[2].y, -1.0f, 1.0f)), glm::atan(m[2].x, m[2].z), glm::atan(m[0].y, m[1].y)));
}

}  // namespace brim::engine
