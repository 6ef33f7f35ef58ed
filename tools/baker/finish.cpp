/*
 * Recolours spots on the surface of a solid: a pattern takes the painted colour and a spot, and
 * returns the colour to show there. Patterns keep no state, so spots can be painted in any order.
 * Many first flatten the spot with Unwrap and shade it by joints or mosaic pieces; others use the
 * point or the normal directly. FindFinish looks a pattern up by name, and the painter applies
 * UnderSnow after the pattern, so that snow covers it.
 */
#include "finish.h"

#include <cmath>
#include <map>
#include <numbers>

#include <glm/glm.hpp>

#include "noise.h"

namespace brim::baker {
namespace {

using glm::vec2;
using glm::vec3;

constexpr float Turn = 2 * std::numbers::pi_v<float>;
constexpr vec3 White(1.f, 0.98f, 0.95f);

/// Coordinates along the surface: across and up on a wall or a roof, the two ground axes on a floor.
vec2 Unwrap(const Spot& spot) {
    const auto& [point, normal] = spot;
    if (normal.y > 0.95f) {
        // A cell is centred on the origin, so the half moves it from -0.5..0.5 to 0..1 and puts
        // the cell's borders on whole numbers.
        return vec2(point.x, point.z) + 0.5f;
    }
    // A wall that faces mostly along x has hardly any extent in x, so z serves as its across axis.
    return {std::abs(normal.x) > std::abs(normal.z) ? point.z : point.x, point.y};
}

/// 1 on a thin line at every whole number, 0 between.
float Line(float at, float width = 0.12f) {
    // With the default width the line is full up to 0.06 from a whole number and gone at 0.12:
    // 2.03 gives 1, 2.09 gives 0.5.
    return 1 - glm::smoothstep(width / 2, width, std::abs(at - std::round(at)));
}

// Blends the hashes of the eight corners of the unit cube around the point, along x, then y, then
// z. The smoothed weights flatten out at the cube's faces, so no crease shows between cubes.
float Blotches(vec3 point) {
    const glm::ivec3 cell(glm::floor(point));
    const vec3 weight = glm::smoothstep(0.f, 1.f, glm::fract(point));
    const auto edge = [&](int y, int z) {
        return glm::mix(Hash(cell.x, cell.y + y, cell.z + z), Hash(cell.x + 1, cell.y + y, cell.z + z), weight.x);
    };
    return glm::mix(glm::mix(edge(0, 0), edge(1, 0), weight.y), glm::mix(edge(0, 1), edge(1, 1), weight.y), weight.z);
}

/// The brightness of staggered rows of stones, each with a tone of its own.
float Courses(vec2 at, float jointDepth) {
    const float row = std::floor(at.y);
    // Shifts every other row by half a stone. This comes before the floor below, so that the tone
    // changes exactly at the shifted joints.
    at.x += row / 2;
    const float joint = std::max(Line(at.y), Line(at.x, 0.07f));
    return (0.96f + 0.09f * Hash(int(std::floor(at.x)), int(row))) * (1 - jointDepth * joint);
}

/// The distance to the nearest border of an irregular mosaic, and the tone of the piece.
vec2 Mosaic(vec2 at, int piecesPerCell) {
    at *= piecesPerCell;
    // Any start beyond the reach of the nine pieces tried will do; none is as far as 9 away.
    float nearest = 9;
    float second = 9;
    float tone = 0;
    for (int i = 0; i < 9; ++i) {
        const vec2 piece = glm::floor(at) + vec2(i % 3 - 1, i / 3 - 1);
        // Wrapping the seed makes the mosaic repeat every cell: with 3 pieces per cell, piece -1
        // takes seed 2, the same as the last piece of the cell beside it.
        const glm::ivec2 seed(glm::mod(piece, float(piecesPerCell)));
        const float distance =
            glm::distance(at, piece + 0.2f + 0.6f * vec2(Hash(seed.x, seed.y), Hash(seed.x, seed.y, 1)));
        // Must run before `nearest` changes. With 0.4 and 0.7 so far, a distance of 0.3 makes the
        // old nearest the new second, 0.4, and a distance of 0.5 lowers the second to 0.5.
        second = std::min(second, std::max(nearest, distance));
        if (distance < nearest) {
            nearest = distance;
            tone = Hash(seed.x, seed.y, 2);
        }
    }
    // The two distances are equal on a border, so the difference is 0 there and grows towards the
    // middle of a piece.
    return {second - nearest, tone};
}

vec3 Cobbles(vec3 colour, const Spot& spot) {
    const vec2 piece = Mosaic(Unwrap(spot), 3);
    return colour * glm::mix(0.84f, 0.97f + 0.08f * piece.y, glm::smoothstep(0.03f, 0.14f, piece.x));
}

vec3 Ripples(vec3 colour, const Spot& spot) {
    const vec2 at = Unwrap(spot);
    // The wobble has a period of half a cell, so the bent mosaic still joins at the cell's
    // borders.
    const vec2 piece = Mosaic(at + 0.035f * glm::sin(vec2(at.y, at.x) * Turn * 2.f), 2);
    return glm::mix(colour, White, 0.13f * (1 - glm::smoothstep(0.f, 0.16f, piece.x)));
}

vec3 Alternate(vec3 colour, float at) {
    // Each whole step of `at` is one pair of stripes: 0.3 keeps the colour, 0.7 turns white.
    return glm::fract(at) < 0.5f ? colour : White;
}

// clang-format off
const std::map<std::string_view, Finish> Finishes = {
    {"cobbles", Cobbles},
    {"ripples", Ripples},
    {"bricks",  [](vec3 c, const Spot& s) { return c * Courses(Unwrap(s) * vec2(5, 9), 0.16f); }},
    {"tiles",   [](vec3 c, const Spot& s) { return c * Courses(Unwrap(s) * vec2(6, 9), 0.2f); }},
    {"paving",  [](vec3 c, const Spot& s) { return c * Courses(Unwrap(s) * vec2(2, 2), 0.08f); }},
    {"planks",  [](vec3 c, const Spot& s) { return c * (1 - 0.2f * Line(Unwrap(s).y * 6)); }},
    {"boards",  [](vec3 c, const Spot& s) { return c * (1 - 0.18f * Line(Unwrap(s).x * 6)); }},
    {"furrows", [](vec3 c, const Spot& s) { return c * (0.95f + 0.11f * std::sin(Unwrap(s).x * 3 * Turn)); }},
    {"mown",    [](vec3 c, const Spot& s) { return c * (glm::fract(Unwrap(s).x) < 0.5f ? 1.03f : 0.97f); }},
    {"grain",   [](vec3 c, const Spot& s) { return c * (0.97f + 0.06f * Blotches(s.Point * 9.f)); }},
    {"leafy",   [](vec3 c, const Spot& s) { return c * (0.94f + 0.13f * glm::smoothstep(0.45f, 0.6f, Blotches(s.Point * 11.f))); }},
    {"patches", [](vec3 c, const Spot& s) { return Blotches(s.Point * 6.f) > 0.52f ? c : White; }},
    {"stripes", [](vec3 c, const Spot& s) { return Alternate(c, s.Point.x * 3.5f + 0.25f); }},
    {"bands",   [](vec3 c, const Spot& s) { return Alternate(c, s.Point.y * 1.3f); }},
    {"checks",  [](vec3 c, const Spot& s) { return Alternate(c, (std::floor(s.Point.x * 7) + std::floor(s.Point.z * 7)) / 2); }},
    {"wedges",  [](vec3 c, const Spot& s) { return Alternate(c, std::atan2(s.Normal.x, s.Normal.z) / Turn * 5); }},
    {"glow",    [](vec3 c, const Spot&) { return c * 1.4f; }},
};
// clang-format on

}  // namespace

Finish FindFinish(std::string_view name) {
    const auto found = Finishes.find(name);
    return found == Finishes.end() ? nullptr : found->second;
}

vec3 UnderSnow(vec3 colour, const Spot& spot) {
    // The noise shifts the snow line by up to 0.15 either way for hashes between 0 and 1. A level
    // top keeps at least 0.85 and is fully white, an upright wall stays bare, and slopes between
    // them get ragged patches.
    const float exposure = spot.Normal.y + 0.3f * (Blotches(spot.Point * 7.f) - 0.5f);
    return glm::mix(colour, vec3(0.97f, 0.99f, 1.f), glm::smoothstep(0.5f, 0.56f, exposure));
}

}  // namespace brim::baker
