/*
 * Intersects rays with simple bodies, each a unit shape under a placement matrix. A body is an
 * overlap of half-spaces, joined with a ball or cone when it is curved. The constructor carries
 * the planes into the space of the rays, while curved surfaces are solved by taking the ray into
 * local space. Both give distances along the same ray, so Cross can narrow one span with all of
 * them.
 */
#include "solid.h"

#include <algorithm>
#include <cmath>

namespace brim::baker {
namespace {

using glm::vec2;
using glm::vec3;
using glm::vec4;

constexpr float Far = 1e6f;
constexpr float Bevel = 0.028f;
constexpr float GroundRim = 0.06f;

/// A point is inside a plane when `dot(plane, (point, 1))` is negative.
std::vector<vec4> PlanesOf(Shape shape) {
    const vec4 floor(0, -1, 0, -1);
    const vec4 ceiling(0, 1, 0, -1);
    switch (shape) {
        case Shape::Box: return {floor, ceiling, {1, 0, 0, -1}, {-1, 0, 0, -1}, {0, 0, 1, -1}, {0, 0, -1, -1}};
        case Shape::Roof: return {floor, {2, 1, 0, -1}, {-2, 1, 0, -1}, {0, 0, 1, -1}, {0, 0, -1, -1}};
        case Shape::Spire: return {floor, {2, 1, 0, -1}, {-2, 1, 0, -1}, {0, 1, 2, -1}, {0, 1, -2, -1}};
        case Shape::Ball: return {};
        case Shape::Dome: return {{0, -1, 0, 0}};
        case Shape::Bowl: return {{0, 1, 0, 0}};
        case Shape::Cone: return {floor, ceiling};
    }
    return {};
}

}  // namespace

Solid::Solid(Shape shape, const glm::mat4& placement, Paint paint, float taper)
    : _shape(shape),
      _placement(placement),
      _toLocal(glm::inverse(placement)),
      _planes(PlanesOf(shape)),
      _slope((taper - 1) / 2),
      _paint(paint) {
    for (auto& plane : _planes) {
        plane = plane * _toLocal;
        // Unit normals turn the dot product into a true distance, which NormalAt compares with its
        // reach.
        plane /= glm::length(vec3(plane));
    }
}

std::optional<vec2> Solid::Cross(const Ray& ray) const {
    auto span = IsCurved() ? CrossCurve(ray) : vec2(-Far, Far);
    if (!span) {
        return std::nullopt;
    }
    for (const auto& plane : _planes) {
        const float approach = glm::dot(vec3(plane), ray.Direction);
        const float distance = -(glm::dot(vec3(plane), ray.Origin) + plane.w) / approach;
        // The sign bit also settles a ray parallel to the plane. Dividing by zero gives an
        // infinity that leaves the span alone when the ray is inside and empties it when outside;
        // a test for "< 0" would send -0 the wrong way.
        if (std::signbit(approach)) {
            span->x = std::max(span->x, distance);
        } else {
            span->y = std::min(span->y, distance);
        }
    }
    return span->x < span->y ? span : std::nullopt;
}

std::optional<vec2> Solid::CrossCurve(const Ray& ray) const {
    const vec3 from(_toLocal * vec4(ray.Origin, 1));
    // Left unnormalised, so that distances found in local space hold for the original ray.
    const vec3 along(_toLocal * vec4(ray.Direction, 0));
    // Inside the body, a t² + 2 b t + c is negative.
    float a = glm::dot(along, along);
    float b = glm::dot(from, along);
    float c = glm::dot(from, from) - 1;
    const float widening = _slope * along.y;
    if (_shape == Shape::Cone) {
        const float radius = RadiusAt(from.y);
        a -= along.y * along.y + widening * widening;
        b -= from.y * along.y + radius * widening;
        c -= from.y * from.y + radius * radius - 1;
    }
    const float discriminant = b * b - a * c;
    if (discriminant < 0) {
        return std::nullopt;
    }
    const float root = std::sqrt(discriminant);
    const vec2 span((-b - root) / a, (-b + root) / a);
    // Dividing by a negative a swaps the roots, so span.x is then the later one.
    if (a >= 0) {
        return span;
    }
    // A ray steeper than the cone's side crosses it once; the other root lies on its mirror image beyond the tip.
    return widening > 0 ? vec2(span.x, Far) : vec2(-Far, span.y);
}

vec3 Solid::NormalAt(vec3 point) const {
    vec3 sum(0);
    const auto blend = [&](vec3 normal, float depth) {
        // Faces within reach are mixed to round the edges. On a plain box, a top point 0.014 from
        // one side weighs the top 1 and the side 0.5, tilting the normal by about 27 degrees.
        // Ground lets its upward face dominate.
        const float reach = !_paint.IsGround ? Bevel : normal.y > 0.5f ? GroundRim : 0.002f;
        const float nearness = std::max(0.f, 1 - std::abs(depth) / reach);
        sum += normal * (_paint.IsGround && normal.y > 0.5f ? nearness * 50 : nearness);
    };
    for (const auto& plane : _planes) {
        blend(vec3(plane), glm::dot(plane, vec4(point, 1)));
    }
    if (IsCurved()) {
        const vec3 local(_toLocal * vec4(point, 1));
        const bool isCone = _shape == Shape::Cone;
        const float radius = isCone ? RadiusAt(local.y) : 1;
        const vec3 outwards(local.x, isCone ? 0 : local.y, local.z);
        const vec3 gradient(vec4(outwards - vec3(0, isCone ? radius * _slope : 0, 0), 0) * _toLocal);
        const float steepness = glm::length(gradient) + 1e-6f;
        // Dividing by twice the steepness turns the squared difference into an approximate
        // distance, comparable with the planes' depths.
        blend(gradient / steepness, (glm::dot(outwards, outwards) - radius * radius) / (2 * steepness));
    }
    return glm::length(sum) > 0 ? glm::normalize(sum) : vec3(0, 1, 0);
}

vec2 Solid::Extent(vec3 axis) const {
    const vec4 local = vec4(axis, 0) * _placement;
    const float width = std::max(1.f, RadiusAt(1));
    float reach = glm::length(vec3(local));
    if (_shape == Shape::Cone) {
        reach = std::hypot(local.x, local.z) * width + std::abs(local.y);
    } else if (!IsCurved()) {
        reach = std::abs(local.x) + std::abs(local.y) + std::abs(local.z);
    }
    // The w component is the centre projected on the axis. Roofs and spires use the box's reach,
    // and cones their wider end throughout, so the range can exceed the body.
    return {local.w - reach, local.w + reach};
}

}  // namespace brim::baker
