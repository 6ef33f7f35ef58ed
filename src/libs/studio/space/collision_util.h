#pragma once

#include <span>

#include "engine/space/physics.h"

// Searches for a spot on the ground where a sphere fits. One that fails says so on the console and gives nothing.
namespace brim::libs::CollisionUtil {

inline constexpr int MAX_NUM_OF_LAYERS = physics::kLayerCount;

enum class CollisionCheckDirection { Right, Left, Down, Up };

// Within a rectangle of that size around the centre, and further than the danger distance from each danger point.
std::optional<Vec3> FindCollisionFreeRandomPosition(Vec3 center, Vec2 bounds, float collisionFreeRadius,
                                                    int collisionMask = physics::kAllLayers, int maxAttempts = 10,
                                                    std::span<const Vec3> dangerPoints = {}, float dangerDistance = 0);
std::optional<Vec3> FindCollisionFreeRandomPosition(const Rect& bounds, float collisionFreeRadius,
                                                    int collisionMask = physics::kAllLayers, int maxAttempts = 10,
                                                    std::span<const Vec3> dangerPoints = {}, float dangerDistance = 0);

// Steps away from the position, which is never the answer itself; then tries at random around it.
std::optional<Vec3> FindCollisionFreePositionNearSpecifiedPosition(
    Vec3 position, float collisionFreeRadius, int collisionMask = physics::kAllLayers, int maxAttempts = 10,
    float offsetStep = 0.5f, CollisionCheckDirection direction = CollisionCheckDirection::Down);

bool IsInRangeOfPositions(Vec3 item, std::span<const Vec3> positions, float range);

// The layers that the object's own collides with.
int GetCollisionBitmask(const SceneObject& object);

}  // namespace brim::libs::CollisionUtil
