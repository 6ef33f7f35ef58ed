#pragma once

#include <array>

#include "engine/space/physics.h"

namespace brim::libs {

enum class PhysicsCastType { Box, Cone, Sphere, Capsule };

// A shape to look for colliders in, placed in front of whoever casts it.
struct PhysicsCastData {
    // How far the shape reaches; for a capsule, its radius.
    float ActualRange() const;

    PhysicsCastType Type = PhysicsCastType::Box;
    float ConeRange = 0;
    float ConeAngle = 0;
    Vec2 BoxSize;  // Across, and along, the way it faces.
    float SphereRadius = 0;
    float CapsuleRadius = 0;
    float CapsuleHeight = 0;  // Between the centres of its end spheres.
    float CastDistanceFromOrigin = 0;
};

namespace PhysicsCastingUtil {

using physics::Colliders;
using physics::kAllLayers;

// Clockwise from the left. The diagonals are not of unit length.
inline constexpr std::array<Vec3, 8> DirectionMap{
    {{-1, 0, 0}, {-1, 0, 1}, {0, 0, 1}, {1, 0, 1}, {1, 0, 0}, {1, 0, -1}, {0, 0, -1}, {-1, 0, -1}}};

// On the ground, however high the origin is. Only a cone can give no list.
std::optional<Colliders> Cast(Vec3 origin, Quat rotation, const PhysicsCastData& data, int layerMask = kAllLayers);

// A box is one unit high, and a capsule stands upright.
Colliders BoxCast(Vec3 center, Quat rotation, Vec2 size, int layerMask = kAllLayers);
Colliders SphereCast(Vec3 center, float radius, int layerMask = kAllLayers);
Colliders CapsuleCast(Vec3 center, float height, float radius, int layerMask = kAllLayers);

// Goes by the colliders' pivots. An angle of 0 keeps what is dead ahead, 90 the front half and 180 all.
// There is no list when nothing at all is in range.
std::optional<Colliders> ConeCast(Vec3 origin, Quat rotation, float range, float angle, int layerMask = kAllLayers);

// The same shapes, as sweeps over no distance.
Colliders ClientBoxCast(Vec3 center, Quat rotation, Vec2 size, int layerMask = kAllLayers);
Colliders ClientSphereCast(Vec3 center, float radius, int layerMask = kAllLayers);
Colliders ClientCapsuleCast(Vec3 point1, Vec3 point2, float radius, int layerMask = kAllLayers);

// Looks outwards in rings one unit apart. When nothing is free it warns and gives the origin.
Vec3 FindNearestCollisionFreeCapsuleCast(Vec3 origin, float height, float radius, int maxRounds,
                                         int layerMask = kAllLayers);

void DrawGizmos(Vec3 origin, Quat rotation, const PhysicsCastData& data, Color color);
void DrawBoxGizmos(Vec3 center, Vec2 size, Color color);
void DrawConeGizmos(Vec3 origin, Quat rotation, float range, float angle);
void DrawSphereGizmos(Vec3 center, float radius, Color color);

}  // namespace PhysicsCastingUtil
}  // namespace brim::libs
