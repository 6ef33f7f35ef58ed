/*
 * Answers overlap, sweep and ray queries by building Bullet shapes from the scene's colliders on
 * the spot and testing them one by one, without a Bullet world. A query has CollidersIn pick the
 * colliders by layer, then wraps each in a Body that lives for one test. The pairs of layers that
 * ignore each other are kept apart: the queries look only at the mask they are given.
 */
#include "engine/space/physics.h"

#include <set>

#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>
#include <btBulletCollisionCommon.h>

#include "engine/core/per_run.h"
#include "engine/scene/object_traits.h"

namespace brim::engine::physics {
namespace {

// A pair is stored with the smaller layer first, so (3, 7) and (7, 3) are one entry. A pair that
// is absent collides.
struct IgnoredLayerPairs : std::set<std::pair<int, int>> {};

btVector3 ToBullet(Vec3 v) {
    return {v.x, v.y, v.z};
}

Vec3 FromBullet(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}

// A new kind of Solid needs its own branch here, or the last std::get throws.
std::unique_ptr<btConvexShape> ShapeOf(const Solid& solid) {
    if (const auto* box = std::get_if<Box>(&solid)) {
        auto shape = std::make_unique<btBoxShape>(ToBullet(box->HalfExtents));
        shape->setMargin(0);  // Sharp corners, and room for a box of no height.
        return shape;
    }
    if (const auto* capsule = std::get_if<Capsule>(&solid)) {
        return std::make_unique<btCapsuleShape>(capsule->Radius, capsule->Height);
    }
    return std::make_unique<btSphereShape>(std::get<Sphere>(solid).Radius);
}

// A solid in Bullet's terms, for the length of one query: the scene tree stays the only record of where things are.
struct Body {
    explicit Body(const PlacedSolid& solid)
        : Shape(ShapeOf(solid.Form)),
          Place({solid.Rotation.x, solid.Rotation.y, solid.Rotation.z, solid.Rotation.w}, ToBullet(solid.Center)) {
        // The handle borrows the shape and is not told the place, so queries must pass Place along
        // with it, and the Body has to outlive them.
        Handle.setCollisionShape(Shape.get());
    }
    explicit Body(const Collider& collider)
        : Body(PlacedSolid{collider.Form, collider.Owner().Position(), collider.Owner().Rotation()}) {}

    // The solver measures between cores; a sphere or a capsule is a point or a line with its radius as the margin.
    bool Touches(const Body& other) const {
        btGjkEpaSolver2::sResults gap;
        // The solver gives no distance for cores that meet, which counts as touching. Otherwise
        // the margins must bridge the gap: spheres of radius 1 and 2 with centres 2.5 apart touch,
        // as 2.5 <= 3.
        return !btGjkEpaSolver2::Distance(Shape.get(), Place, other.Shape.get(), other.Place, {1, 0, 0}, gap) ||
               gap.distance <= Shape->getMargin() + other.Shape->getMargin();
    }

    std::unique_ptr<btConvexShape> Shape;
    btTransform Place;
    btCollisionObject Handle;
};

Colliders CollidersIn(int layerMask) {
    auto colliders = FindActive<Collider>();
    std::erase_if(colliders, [layerMask](const auto& collider) {
        // Brings the layer's bit to the bottom: with mask 4, layer 2 gives 1 and stays, layer 3
        // gives 0 and goes. Layers must lie from 0 to 31, as a wider shift is undefined.
        return !collider->Enabled() || (layerMask >> LayerOf(collider->Owner()) & 1) == 0;
    });
    return colliders;
}

}  // namespace

PlacedSolid CapsuleBetween(Vec3 point1, Vec3 point2, float radius) {
    const Vec3 along = Normalized(point2 - point1);
    // Two equal points give no direction to turn to; the capsule then has height 0 and is in
    // effect a sphere.
    return {Capsule{radius, glm::distance(point1, point2)}, (point1 + point2) / 2.0f,
            along == Vec3(0) ? kNoRotation : Quat(axis::Up, along)};
}

Colliders Overlap(const PlacedSolid& solid, int layerMask) {
    const Body probe(solid);
    auto colliders = CollidersIn(layerMask);
    std::erase_if(colliders, [&probe](const auto& collider) { return !probe.Touches(Body(*collider)); });
    return colliders;
}

std::vector<Hit> SweepAll(const PlacedSolid& solid, Vec3 direction, float distance, int layerMask) {
    const Body probe(solid);
    const btTransform end(probe.Place.getBasis(), ToBullet(solid.Center + direction * distance));
    std::vector<Hit> hits;
    // One cast for each collider gives at most one hit for each, and the hits are not sorted by
    // distance.
    for (const auto& collider : CollidersIn(layerMask)) {
        Body body(*collider);
        if (probe.Touches(body)) {
            hits.push_back({collider, solid.Center, 0});
        } else if (distance > 0) {
            // Made anew for each collider, because it remembers its closest fraction: a shared one
            // would hide whatever lies behind an earlier hit.
            btCollisionWorld::ClosestConvexResultCallback first(probe.Place.getOrigin(), end.getOrigin());
            btCollisionWorld::objectQuerySingle(probe.Shape.get(), probe.Place, end, &body.Handle, body.Shape.get(),
                                                body.Place, first, 0);
            if (first.hasHit()) {
                // The fraction is of the whole sweep: 0.25 of a sweep of 8 is a distance of 2,
                // provided that the direction has length 1.
                hits.push_back({collider, FromBullet(first.m_hitPointWorld), first.m_closestHitFraction * distance});
            }
        }
    }
    return hits;
}

std::optional<Hit> Raycast(const Ray& ray, int layerMask) {
    const btTransform start(btQuaternion::getIdentity(), ToBullet(ray.Origin));
    std::optional<Hit> nearest;
    for (const auto& collider : CollidersIn(layerMask)) {
        Body body(*collider);
        // Just past the body: an endless ray would cost all the precision.
        const float length = start.getOrigin().distance(body.Place.getOrigin()) + body.Shape->getAngularMotionDisc();
        const btTransform end(start.getBasis(), ToBullet(ray.Origin + ray.Direction * length));
        btCollisionWorld::ClosestRayResultCallback first(start.getOrigin(), end.getOrigin());
        btCollisionWorld::rayTestSingle(start, end, &body.Handle, body.Shape.get(), body.Place, first);
        // Rays differ in length from body to body, so fractions cannot be compared but distances
        // can: 0.5 of 12 is nearer than 0.2 of 40. On a tie the earlier collider stays.
        const float distance = first.m_closestHitFraction * length;
        if (first.hasHit() && (!nearest || distance < nearest->Distance)) {
            nearest = {collider, FromBullet(first.m_hitPointWorld), distance};
        }
    }
    return nearest;
}

bool LayersCollide(int first, int second) {
    return !PerRun<IgnoredLayerPairs>().contains(std::minmax(first, second));
}

void SetLayersCollide(int first, int second, bool collide) {
    if (collide) {
        PerRun<IgnoredLayerPairs>().erase(std::minmax(first, second));
    } else {
        PerRun<IgnoredLayerPairs>().insert(std::minmax(first, second));
    }
}

}  // namespace brim::engine::physics
