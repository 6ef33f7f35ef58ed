#pragma once

#include <vector>

#include "engine/core/per_run.h"
#include "engine/space/geometry.h"
#include "engine/time/clock.h"

namespace brim::engine {

// The debug shapes of this frame, for a tool or a test to look at. The colour and the matrix stay as they were set.
class Gizmos {
public:
    enum class Kind { Sphere, Box, Ray };

    struct Shape {
        Kind Form;
        Vec3 Position;
        Vec3 Extent;  // A sphere's radius on each axis, a box's size, a ray's reach.
        Color Tint;
        glm::mat4 Matrix;
    };

    static Gizmos& Current() {
        auto& gizmos = PerRun<Gizmos>();
        if (std::exchange(gizmos._frame, game_clock::FrameCount()) != game_clock::FrameCount()) {
            gizmos._shapes.clear();
        }
        return gizmos;
    }

    void Draw(Kind form, Vec3 position, Vec3 extent) { _shapes.push_back({form, position, extent, Tint, Matrix}); }
    const std::vector<Shape>& Shapes() const { return _shapes; }

    Color Tint;
    glm::mat4 Matrix{1};

private:
    std::vector<Shape> _shapes;
    int _frame = 0;
};

}  // namespace brim::engine
