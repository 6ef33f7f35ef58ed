/*
 * Turns pictures, rounded rectangles and meshes into the triangles of a draw list. Pictures and
 * rounded rectangles are tested for visibility first, then go through Mesh, which tests nothing
 * itself. Mesh applies the Transform, Alpha and Clip of that moment, so changing them later leaves
 * what is already in the list as it was.
 */
#include "engine/gfx/painter.h"

#include <algorithm>
#include <array>
#include <numbers>
#include <optional>
#include <vector>

namespace brim::engine {

Painter::Painter(DrawList& list) : Transform{{1, 0}, {0, -1}, {0, list.Size.y}}, _list(list) {}

void Painter::Picture(Texture& texture, const Rect& rect, Color tint, bool grey, const Rect& uv) {
    if (IsVisible(rect) && tint.A > 0 && !uv.IsEmpty()) {
        // The surface is asked for at the size the whole texture would cover: a rect 100 pixels
        // wide that shows half the uv width asks for 200. Testing first spares hidden pictures
        // this call, which may rasterise.
        Picture(texture.SurfaceFor(PixelsOf(rect.Size() / uv.Size()), grey), rect, tint, uv);
    }
}

void Painter::Picture(const std::shared_ptr<Surface>& surface, const Rect& rect, Color tint, const Rect& uv) {
    if (!IsVisible(rect) || tint.A <= 0) {
        return;
    }
    const std::array<MeshVertex, 4> corners = {{{rect.Min, tint, uv.Min},
                                                {{rect.Max.x, rect.Min.y}, tint, {uv.Max.x, uv.Min.y}},
                                                {rect.Max, tint, uv.Max},
                                                {{rect.Min.x, rect.Max.y}, tint, {uv.Min.x, uv.Max.y}}}};
    Mesh(surface, corners, std::array{0, 1, 2, 0, 2, 3});
}

namespace {

constexpr int kMostCornerSteps = 20;

// What a rounded rectangle of so many steps a corner keeps from one to the next: the outward direction of each
// pair of points, and the triangles between them.
struct RoundedShape {
    std::vector<Vec2> Outward;
    std::vector<int> Indices;
};

RoundedShape MakeRoundedShape(int steps) {
    RoundedShape shape;
    for (int corner = 0; corner < 4; ++corner) {
        for (int step = 0; step <= steps; ++step) {
            // Corners run from the top right to the top left, bottom left and bottom right, the
            // order of `centers` in RoundedRect. Neighbouring corners both hold the direction they
            // share, since their centres differ.
            const float angle = (corner + static_cast<float>(step) / steps) * std::numbers::pi_v<float> / 2;
            shape.Outward.emplace_back(std::cos(angle), std::sin(angle));
        }
    }
    const int count = static_cast<int>(shape.Outward.size()) * 2;
    for (int here = 0; here < count; here += 2) {
        const int next = (here + 2) % count;
        shape.Indices.insert(shape.Indices.end(), {here, here + 1, next + 1, here, next + 1, next});
    }
    // The inside as horizontal bands, which a rasteriser fills far faster than a fan of slivers.
    const int half = count / 2;
    // Even indices are the solid inner ring. With one step a corner, the first band joins 4 and 2
    // at the top to 6 and 0 below them.
    for (int step = 0; step + 2 < half; step += 2) {
        const auto right = [&](int down) { return (count + steps * 2 - down) % count; };
        const auto left = [&](int down) { return steps * 2 + 2 + down; };
        shape.Indices.insert(shape.Indices.end(),
                             {left(step), right(step), right(step + 2), left(step), right(step + 2), left(step + 2)});
    }
    return shape;
}

const RoundedShape& RoundedShapeOf(int steps) {
    thread_local std::array<std::optional<RoundedShape>, kMostCornerSteps + 1> shapes;
    // `steps` must lie from 1 to kMostCornerSteps: zero would divide by zero in MakeRoundedShape,
    // and more makes at() throw.
    auto& shape = shapes.at(steps);
    if (!shape) {
        shape = MakeRoundedShape(steps);
    }
    return *shape;
}

}  // namespace

void Painter::RoundedRect(const Rect& rect, float radius, Color top, Color bottom, float softness) {
    if (rect.IsEmpty() || !IsVisible(rect.Grown(softness)) || (top.A <= 0 && bottom.A <= 0)) {
        return;
    }
    // Two rings of points, one solid and one clear, half an edge to either side of the outline.
    const float scale = Transform.MaxScale();
    const float limit = std::min(rect.Size().x, rect.Size().y) / 2;
    // Half the edge's width, at least half a target pixel: at scale 2 without softness it is 0.25
    // units. The cap at `limit` keeps the bounds of the clamp below in order, and `radius - edge`
    // never drops under zero.
    const float edge = std::min(std::max(softness, 1 / scale) / 2, limit);
    radius = std::clamp(radius, edge, limit);
    // A radius of 16 pixels gives 6 steps, one of 64 gives 12.
    const int steps = std::clamp(static_cast<int>(std::sqrt(radius * scale) * 1.5f), 1, kMostCornerSteps);
    const Rect core = rect.Grown(-radius);
    const std::array<Vec2, 4> centers = {core.Max, {core.Min.x, core.Max.y}, core.Min, {core.Max.x, core.Min.y}};

    const auto& shape = RoundedShapeOf(steps);
    thread_local std::vector<MeshVertex> vertices;
    vertices.clear();
    for (int corner = 0; corner < 4; ++corner) {
        for (int step = 0; step <= steps; ++step) {
            const Vec2 outward = shape.Outward[corner * (steps + 1) + step];
            const Vec2 inner = centers[corner] + outward * (radius - edge);
            const Color color = Mix(bottom, top, (inner.y - rect.Min.y) / rect.Size().y);
            vertices.push_back({inner, color});
            // The clear point keeps its partner's colour, so the edge fades in alpha alone.
            vertices.push_back({inner + outward * (2 * edge), color.WithAlpha(0)});
        }
    }
    Mesh(nullptr, vertices, shape.Indices);
}

void Painter::Mesh(const std::shared_ptr<Surface>& surface, std::span<const MeshVertex> vertices,
                   std::span<const int> indices) {
    const int firstVertex = static_cast<int>(_list.Vertices.size());
    if (_list.Batches.empty() || _list.Batches.back().Source != surface || _list.Batches.back().Clip != Clip) {
        _list.Batches.push_back({surface, Clip, firstVertex, static_cast<int>(_list.Indices.size())});
    }
    for (const auto& vertex : vertices) {
        _list.Vertices.push_back({Transform * vertex.Position,
                                  Pixel::From(vertex.Tint.WithAlpha(vertex.Tint.A * Alpha)),
                                  {vertex.Uv.x, 1 - vertex.Uv.y}});
    }
    // Indices count from the batch's first vertex: a mesh starting at vertex 104 in a batch that
    // began at 100 adds 4.
    const int offset = firstVertex - _list.Batches.back().FirstVertex;
    for (const int index : indices) {
        _list.Indices.push_back(offset + index);
    }
}

bool Painter::IsVisible(const Rect& rect) const {
    // A clip replaces the target's bounds here. A turned rect is tested by its upright bounds, so
    // it may pass though no part of it shows.
    const Rect target = Clip.value_or(Rect{{}, Vec2(_list.Size)});
    return Alpha > 0 && !Transform.Bounds(rect).Intersection(target).IsEmpty();
}

}  // namespace brim::engine
