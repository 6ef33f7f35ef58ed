/*
 * Looks for a place where a sphere overlaps no collider, at random inside a rectangle or step by
 * step along one axis. Both searches test candidates through IsFree and return the first that
 * passes. The stepping search falls back on the random one when its tries run out, and the random
 * one also turns down spots near danger points. No state is kept between calls.
 */
#include "libs/studio/space/collision_util.h"

#include <fmt/format.h>

#include "engine/core/console.h"
#include "engine/core/random.h"
#include "engine/scene/object_traits.h"
#include "libs/studio/space/geometry_utils.h"

namespace brim::libs::CollisionUtil {
namespace {

bool IsFree(Vec3 spot, float radius, int mask) {
    return physics::Overlap({physics::Sphere{radius}, spot}, mask).empty();
}

std::string TextOf(Vec3 v) {
    return fmt::format("({}, {}, {})", v.x, v.y, v.z);
}

void ReportFailure(Vec3 center, Vec2 half, float radius, int mask, int maxAttempts) {
    std::string text = "- - - - COLLISION FAIL DEBUG DATA - - - -\n";
    text += fmt::format("Center: {0} Bounds: {1} Collision free radius: {2} mask: {3} max attempts: {4}\n",
                        TextOf(center), fmt::format("({}, {})", half.x, half.y), radius, mask, maxAttempts);
    for (const auto& hit : physics::Overlap({physics::Box{Vector2Extensions::ToVector3(half / 2.0f)}, center}, mask)) {
        text += fmt::format("Hit collider: {0} at: {1}\n", hit->Owner().Name(), TextOf(hit->Owner().Position()));
    }
    console::Error(text);
    console::Warning(fmt::format("Failed to find collision free random position after {0} attempts.", maxAttempts));
}

// Directions are read as on a map seen from above: Up is +z and Down is -z, so a step leaves the
// height alone. A value outside the enum gives the zero vector.
Vec3 AxisOf(CollisionCheckDirection direction) {
    switch (direction) {
        case CollisionCheckDirection::Right: return Vector3Util::Right;
        case CollisionCheckDirection::Left: return Vector3Util::Left;
        case CollisionCheckDirection::Down: return Vector3Util::Back;
        case CollisionCheckDirection::Up: return Vector3Util::Forward;
    }
    return Vector3Util::Zero;
}

}  // namespace

std::optional<Vec3> FindCollisionFreeRandomPosition(Vec3 center, Vec2 bounds, float collisionFreeRadius,
                                                    int collisionMask, int maxAttempts,
                                                    std::span<const Vec3> dangerPoints, float dangerDistance) {
    const Vec2 half = bounds / 2.0f;
    for (int attempt = 0; attempt < maxAttempts; ++attempt) {
        // Only x and z vary; the height stays the centre's. Bounds of (4, 6) around (10, 0, 10)
        // give x from 8 to 12 and z from 7 to 13.
        const Vec3 spot = center + Vec3{random::Range(-half.x, half.x), 0, random::Range(-half.y, half.y)};
        if (IsFree(spot, collisionFreeRadius, collisionMask) &&
            !IsInRangeOfPositions(spot, dangerPoints, dangerDistance)) {
            return spot;
        }
    }
    ReportFailure(center, half, collisionFreeRadius, collisionMask, maxAttempts);
    return std::nullopt;
}

std::optional<Vec3> FindCollisionFreeRandomPosition(const Rect& bounds, float collisionFreeRadius, int collisionMask,
                                                    int maxAttempts, std::span<const Vec3> dangerPoints,
                                                    float dangerDistance) {
    return FindCollisionFreeRandomPosition(Vector2Extensions::ToVector3(bounds.Center()), bounds.Size(),
                                           collisionFreeRadius, collisionMask, maxAttempts, dangerPoints,
                                           dangerDistance);
}

std::optional<Vec3> FindCollisionFreePositionNearSpecifiedPosition(Vec3 position, float collisionFreeRadius,
                                                                   int collisionMask, int maxAttempts, float offsetStep,
                                                                   CollisionCheckDirection direction) {
    Vec3 spot = position;
    for (int attempt = 0; attempt < maxAttempts; ++attempt) {
        // The step comes before the test. With the default arguments the tries lie 0.5, 1.0 and so
        // on up to 5 units towards -z.
        spot += AxisOf(direction) * offsetStep;
        if (IsFree(spot, collisionFreeRadius, collisionMask)) {
            return spot;
        }
    }
    // The fallback square is as wide as the distance walked: 10 tries of 0.5 give a side of 5, so
    // spots up to 2.5 away on each axis. It gets maxAttempts fresh tries and no danger points.
    const float side = static_cast<float>(maxAttempts) * offsetStep;
    console::Warning(
        fmt::format("Failed to find collision free position near specified position after {0} attempts. fallback, "
                    "trying to find a random free position at specified positon with {1} square meter",
                    maxAttempts, side));
    return FindCollisionFreeRandomPosition(position, Vec2(side), collisionFreeRadius, collisionMask, maxAttempts);
}

// Height counts in the distance, and a point exactly at the range is in range. An empty list gives
// false, which lets the random search run without danger points.
bool IsInRangeOfPositions(Vec3 item, std::span<const Vec3> positions, float range) {
    return std::ranges::any_of(positions, [&](Vec3 position) { return glm::distance(item, position) <= range; });
}

int GetCollisionBitmask(const SceneObject& object) {
    int mask = 0;
    // Bit n stands for layer n: an object that collides with layers 0 and 3 alone gets 1 | 8 = 9.
    for (int layer = 0; layer < MAX_NUM_OF_LAYERS; ++layer) {
        mask |= physics::LayersCollide(LayerOf(object), layer) ? 1 << layer : 0;
    }
    return mask;
}

}  // namespace brim::libs::CollisionUtil
