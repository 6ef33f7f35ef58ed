#pragma once

#include <functional>
#include <queue>

#include "engine/core/core.h"

// What can be seen from a cell of a square grid, by shadowcasting. Each octant is mapped onto octant zero
// (0 <= y <= x), which is scanned outwards column by column while blocking cells narrow the wedge of sight.
namespace brim::libs::LOSUtil {

template <class TResult>
using CellCallback = std::function<TResult(int x, int y)>;

// From the viewer, in half cells: the corners of cells lie at odd coordinates.
struct DirectionVector {
    int X = 0;
    int Y = 0;
};

struct ColumnPortion {
    int X = 0;
    DirectionVector BottomVector;
    DirectionVector TopVector;
};

// A cell where two octants meet is reported once for each.
void ComputeFieldOfViewWithShadowCasting(int x, int y, int radius, const CellCallback<bool>& isOpaque,
                                         const CellCallback<void>& setFoV);

void ComputeFieldOfViewInOctantZero(const CellCallback<bool>& isOpaque, const CellCallback<void>& setFieldOfView,
                                    int radius);
void ComputeFoVForColumnPortion(int x, DirectionVector topVector, DirectionVector bottomVector,
                                const CellCallback<bool>& isOpaque, const CellCallback<void>& setFieldOfView,
                                int radius, std::queue<ColumnPortion>& queue);

// By the cell's corner nearest to the viewer.
constexpr bool IsInRadius(int x, int y, int length) {
    const auto squared = [](double value) { return value * value; };
    return squared(2.0 * length) >= squared(2.0 * x - 1) + squared(2.0 * y - 1);
}

template <class TResult>
CellCallback<TResult> TranslateOrigin(CellCallback<TResult> f, int x, int y) {
    return [=](int a, int b) { return f(a + x, b + y); };
}

template <class TResult>
CellCallback<TResult> TranslateOctant(CellCallback<TResult> f, int octant) {
    switch (octant) {
        case 1: return [f](int x, int y) { return f(y, x); };
        case 2: return [f](int x, int y) { return f(-y, x); };
        case 3: return [f](int x, int y) { return f(-x, y); };
        case 4: return [f](int x, int y) { return f(-x, -y); };
        case 5: return [f](int x, int y) { return f(-y, -x); };
        case 6: return [f](int x, int y) { return f(y, -x); };
        case 7: return [f](int x, int y) { return f(x, -y); };
        default: return f;
    }
}

}  // namespace brim::libs::LOSUtil
