#pragma once

#include <limits>
#include <optional>

#include "engine/space/camera.h"
#include "engine/space/nav_agent.h"

// Small checks on vectors and boxes. The ground is the plane y = 0; a 2-D vector's y is the world's z.
namespace brim::libs {

namespace Vector2Util {
inline constexpr Vec2 Zero{0, 0}, One{1, 1}, Up{0, 1}, Down{0, -1}, Left{-1, 0}, Right{1, 0};
}

namespace Vector3Util {
inline constexpr Vec3 Zero{0, 0, 0}, One{1, 1, 1}, Forward{0, 0, 1}, Back{0, 0, -1};
inline constexpr Vec3 Up{0, 1, 0}, Down{0, -1, 0}, Left{-1, 0, 0}, Right{1, 0, 0};
}  // namespace Vector3Util

// The bearing of the zero vector.
inline constexpr std::int16_t kNoDirection = std::numeric_limits<std::int16_t>::max();

namespace Vector2Extensions {

inline Vec3 ToVector3(Vec2 v) {
    return {v.x, 0, v.y};
}

inline Vec2 ToVector2(Vec3 v) {
    return {v.x, v.z};
}

inline Vec2 ClampValues(Vec2 v, float max) {
    return glm::min(v, max);
}

// Whole degrees away from forward, negative to the left.
inline std::int16_t AsShortAngle(Vec3 direction) {
    if (glm::dot(direction, direction) == 0) {
        return kNoDirection;
    }
    const float angle = std::nearbyint(glm::degrees(std::atan2(std::hypot(direction.x, direction.y), direction.z)));
    return static_cast<std::int16_t>(direction.x < 0 ? -angle : angle);
}

inline std::int16_t AsShortAngle(Vec2 direction) {
    return AsShortAngle(ToVector3(direction));
}

}  // namespace Vector2Extensions

namespace ShortExtensions {

inline Vec3 AngleAsDirection(std::int16_t angle) {
    return angle == kNoDirection ? Vector3Util::Zero : FromEulerAngles({0, angle, 0}) * axis::Forward;
}

}  // namespace ShortExtensions

namespace GeometryUtils {

// Of the two endless lines through these points; none when they are parallel.
inline std::optional<Vec2> GetLineIntersectionPoint(Vec2 start1, Vec2 end1, Vec2 start2, Vec2 end2) {
    const Vec2 normal1(end1.y - start1.y, start1.x - end1.x);
    const Vec2 normal2(end2.y - start2.y, start2.x - end2.x);
    const float determinant = normal1.x * normal2.y - normal1.y * normal2.x;
    if (determinant == 0) {
        return std::nullopt;
    }
    const float c1 = glm::dot(normal1, start1);
    const float c2 = glm::dot(normal2, start2);
    return Vec2(normal2.y * c1 - normal1.y * c2, normal1.x * c2 - normal2.x * c1) / determinant;
}

inline bool IsFacingDirection(Vec2 directionA, Vec2 directionB) {
    return glm::dot(directionA, directionB) > 0;
}

}  // namespace GeometryUtils

namespace BoundsExtensions {

// Covers the ground of both, and keeps the height of the first.
inline Bounds CombineBounds(const Bounds& firstBounds, const Bounds& secondBounds) {
    Bounds both{glm::min(firstBounds.Min, secondBounds.Min), glm::max(firstBounds.Max, secondBounds.Max)};
    both.Min.y = firstBounds.Min.y;
    both.Max.y = firstBounds.Max.y;
    return both;
}

}  // namespace BoundsExtensions

namespace CameraExtensions {

inline bool AreBoundsVisible(const Camera* camera, const Bounds& objectBounds) {
    return camera && camera->Sees(objectBounds);
}

}  // namespace CameraExtensions

namespace NavMeshAgentUtils {

// An agent with no way to get there has gone as far as it will.
inline bool HasReachedDestination(const NavMeshAgent& agent) {
    return agent.Status == PathStatus::Invalid ||
           (!agent.PathPending && agent.RemainingDistance <= agent.StoppingDistance && !agent.HasPath &&
            glm::length(agent.Velocity) < 1e-5f);
}

}  // namespace NavMeshAgentUtils
}  // namespace brim::libs
