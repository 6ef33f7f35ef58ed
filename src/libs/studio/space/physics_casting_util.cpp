/*
 * Collects the colliders inside a box, cone, sphere or capsule, and draws the same shapes as
 * gizmos. Cast and DrawGizmos both place a PhysicsCastData shape in front of an origin and pass it
 * to the function for its type. The plain casts ask for overlaps, while the Client ones go through
 * a sweep of zero length; a cone is a sphere cast whose result is then filtered by direction. The
 * capsule search repeats CapsuleCast at spots around an origin.
 */
#include "libs/studio/space/physics_casting_util.h"

#include <fmt/format.h>

#include "engine/core/console.h"
#include "engine/core/errors.h"
#include "engine/space/gizmos.h"

namespace brim::libs {

float PhysicsCastData::ActualRange() const {
    switch (Type) {
        case PhysicsCastType::Box: return BoxSize.y;
        case PhysicsCastType::Cone: return ConeRange;
        case PhysicsCastType::Sphere: return SphereRadius;
        case PhysicsCastType::Capsule: return CapsuleRadius;
    }
    throw ArgumentOutOfRangeException("Type");
}

namespace PhysicsCastingUtil {
namespace {

// The box takes half extents, and size.y runs along z: a size of (2, 4) becomes (1, 0.5, 2).
physics::PlacedSolid FlatBox(Vec3 center, Quat rotation, Vec2 size) {
    return {physics::Box{Vec3(size.x, 1, size.y) / 2.0f}, center, rotation};
}

Colliders SweepInPlace(const physics::PlacedSolid& solid, int layerMask) {
    Colliders colliders;
    // With a distance of 0 the sweep direction does not matter; forward merely fills the
    // parameter.
    for (const auto& hit : physics::SweepAll(solid, axis::Forward, 0, layerMask)) {
        colliders.push_back(hit.Body);
    }
    return colliders;
}

}  // namespace

std::optional<Colliders> Cast(Vec3 origin, Quat rotation, const PhysicsCastData& data, int layerMask) {
    const Vec3 facing = rotation * axis::Forward;
    // The product with (1, 0, 1) sets the height to 0 after the shape has been moved forward.
    const Vec3 ground = (origin + facing * data.CastDistanceFromOrigin) * Vec3(1, 0, 1);
    switch (data.Type) {
        case PhysicsCastType::Box:
            // Moved on by half its length, so that the box begins at the ground point instead of
            // being centred there. Facing +z from (0, 3, 0) with a distance of 1 and a length of
            // 4, the centre is (0, 0, 3) and the box covers z from 1 to 5.
            return BoxCast(ground + facing * (data.BoxSize.y / 2), rotation, data.BoxSize, layerMask);
        case PhysicsCastType::Cone: return ConeCast(ground, rotation, data.ConeRange, data.ConeAngle, layerMask);
        case PhysicsCastType::Sphere: return SphereCast(ground, data.SphereRadius, layerMask);
        case PhysicsCastType::Capsule: return CapsuleCast(ground, data.CapsuleHeight, data.CapsuleRadius, layerMask);
    }
    throw ArgumentOutOfRangeException("Type");
}

Colliders BoxCast(Vec3 center, Quat rotation, Vec2 size, int layerMask) {
    return physics::Overlap(FlatBox(center, rotation, size), layerMask);
}

Colliders SphereCast(Vec3 center, float radius, int layerMask) {
    return physics::Overlap({physics::Sphere{radius}, center}, layerMask);
}

Colliders CapsuleCast(Vec3 center, float height, float radius, int layerMask) {
    return physics::Overlap({physics::Capsule{radius, height}, center}, layerMask);
}

std::optional<Colliders> ConeCast(Vec3 origin, Quat rotation, float range, float angle, int layerMask) {
    auto colliders = SphereCast(origin, range, layerMask);
    // Callers must tell two outcomes apart: nullopt when the sphere finds nothing, and an empty
    // list when it finds colliders but the angle rules them all out.
    if (colliders.empty()) {
        return std::nullopt;
    }
    std::erase_if(colliders, [&](const auto& collider) {
        const float ahead = glm::dot(rotation * axis::Forward, Normalized(collider->Owner().Position() - origin));
        // The limit is linear in the dot product, not a cosine: an angle of 45 gives 0.5, which is
        // 60 degrees to either side. Height counts too, so a pivot one unit ahead and one up
        // scores about 0.71. Raising the score to at least -1 keeps a rounding error from dropping
        // a collider straight behind when the angle is 180.
        return std::max(ahead, -1.0f) < 1 - angle / 90;
    });
    return colliders;
}

Colliders ClientBoxCast(Vec3 center, Quat rotation, Vec2 size, int layerMask) {
    return SweepInPlace(FlatBox(center, rotation, size), layerMask);
}

Colliders ClientSphereCast(Vec3 center, float radius, int layerMask) {
    return SweepInPlace({physics::Sphere{radius}, center}, layerMask);
}

Colliders ClientCapsuleCast(Vec3 point1, Vec3 point2, float radius, int layerMask) {
    return SweepInPlace(physics::CapsuleBetween(point1, point2, radius), layerMask);
}

Vec3 FindNearestCollisionFreeCapsuleCast(Vec3 origin, float height, float radius, int maxRounds, int layerMask) {
    const auto isFree = [&](Vec3 spot) { return CapsuleCast(spot, height, radius, layerMask).empty(); };
    if (isFree(origin)) {
        return origin;
    }
    for (int ring = 1; ring <= maxRounds; ++ring) {
        // The first free spot wins, in the order of DirectionMap, so a diagonal 1.41 away can be
        // chosen before a straight one at 1. At most 8 casts are made per ring.
        for (const Vec3& direction : DirectionMap) {
            if (const Vec3 spot = origin + direction * static_cast<float>(ring); isFree(spot)) {
                return spot;
            }
        }
    }
    console::Warning(fmt::format("FindNearestCollisionFreeCapsuleCast failed to find after {0} rounds.", maxRounds));
    return origin;
}

void DrawGizmos(Vec3 origin, Quat rotation, const PhysicsCastData& data, Color color) {
    const Vec3 facing = rotation * axis::Forward;
    // Unlike in Cast, the height is kept, so the gizmo appears level with the origin and not on
    // the ground.
    const Vec3 center = origin + facing * data.CastDistanceFromOrigin;
    switch (data.Type) {
        case PhysicsCastType::Box:
            // The matrix rotates first and then translates, which is why the box itself is drawn
            // at the local origin.
            Gizmos::Current().Matrix =
                glm::translate(glm::mat4(1), center + facing * (data.BoxSize.y / 2)) * glm::mat4_cast(rotation);
            return DrawBoxGizmos({}, data.BoxSize, color);
        case PhysicsCastType::Cone: return DrawConeGizmos(center, rotation, data.ConeRange, data.ConeAngle);
        case PhysicsCastType::Sphere: return DrawSphereGizmos(center, data.SphereRadius, color);
        case PhysicsCastType::Capsule:
            // A capsule is shown by its two end spheres alone, each half the height from the
            // centre.
            DrawSphereGizmos(center - axis::Up * (data.CapsuleHeight / 2), data.CapsuleRadius, color);
            return DrawSphereGizmos(center + axis::Up * (data.CapsuleHeight / 2), data.CapsuleRadius, color);
    }
    throw ArgumentOutOfRangeException("Type");
}

void DrawBoxGizmos(Vec3 center, Vec2 size, Color color) {
    Gizmos::Current().Tint = color;
    Gizmos::Current().Draw(Gizmos::Kind::Box, center, {size.x, 1, size.y});
}

void DrawConeGizmos(Vec3 origin, Quat rotation, float range, float angle) {
    for (const float turn : {-angle, angle}) {
        // The turn is applied after the rotation, so both edge rays swing about the world's
        // vertical axis even if the caster is tilted.
        Gizmos::Current().Draw(Gizmos::Kind::Ray, origin,
                               FromEulerAngles({0, turn, 0}) * rotation * axis::Forward * range);
    }
    DrawSphereGizmos(origin, range, {0, 1, 0, 0.5f});
}

void DrawSphereGizmos(Vec3 center, float radius, Color color) {
    Gizmos::Current().Tint = color;
    Gizmos::Current().Draw(Gizmos::Kind::Sphere, center, Vec3(radius));
}

}  // namespace PhysicsCastingUtil
}  // namespace brim::libs
