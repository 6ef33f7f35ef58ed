#pragma once

#include <variant>
#include <vector>

#include "engine/scene/scene_object.h"
#include "engine/space/geometry.h"

// Questions about what stands where in three dimensions. Nothing here moves anything.
namespace brim::engine::physics {

struct Box {
    Vec3 HalfExtents;
};

struct Sphere {
    float Radius = 0;
};

// Along its own y axis.
struct Capsule {
    float Radius = 0;
    float Height = 0;  // Between the centres of its two end spheres.
};

using Solid = std::variant<Box, Sphere, Capsule>;

struct PlacedSolid {
    Solid Form;
    Vec3 Center;
    Quat Rotation = kNoRotation;
};

PlacedSolid CapsuleBetween(Vec3 point1, Vec3 point2, float radius);

// Gives its object a body while it is active and enabled. It follows the object's place and turn, not its scale.
struct Collider : Component {
    explicit Collider(Solid form) : Form(form) {}

    Solid Form;
};

using Colliders = std::vector<std::shared_ptr<Collider>>;

struct Hit {
    std::shared_ptr<Collider> Body;
    Vec3 Point;
    float Distance = 0;
};

// A mask has one bit for each layer. Lists are in the order of the scene tree.
inline constexpr int kLayerCount = 32;
inline constexpr int kAllLayers = -1;

Colliders Overlap(const PlacedSolid& solid, int layerMask);

// What the solid overlaps at the start is hit at distance 0.
std::vector<Hit> SweepAll(const PlacedSolid& solid, Vec3 direction, float distance, int layerMask);

// The nearest hit, at any distance.
std::optional<Hit> Raycast(const Ray& ray, int layerMask);

// All layers collide until told otherwise.
bool LayersCollide(int first, int second);
void SetLayersCollide(int first, int second, bool collide);

}  // namespace brim::engine::physics
