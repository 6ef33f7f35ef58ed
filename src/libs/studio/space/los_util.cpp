/*
 * Finds the visible cells by running one scan eight times, with the callbacks wrapped so that each
 * octant looks like octant zero. A queue holds wedges of sight, each a column and two bounding
 * vectors; scanning a column reports its cells and queues the wedges still open for the next. An
 * octant ends when blocking cells or the radius leave the queue empty.
 */
#include "libs/studio/space/los_util.h"

#include <cstdlib>
#include <optional>

namespace brim::libs::LOSUtil {
namespace {

// Where the vector crosses the column's far edge; on a boundary, the lower cell.
int TopRow(int x, DirectionVector top) {
    // Column 2 with the vector (3, 1) gives 5 / 6: quotient 0, remainder 5, which is above 3, so
    // the row is 1.
    const auto row = std::div((2 * x + 1) * top.Y, 2 * top.X);
    return x == 0 ? 0 : row.quot + (row.rem > top.X ? 1 : 0);
}

// Where the vector crosses the column's near edge; on a boundary, the upper cell.
int BottomRow(int x, DirectionVector bottom) {
    const auto row = std::div((2 * x - 1) * bottom.Y, 2 * bottom.X);
    return x == 0 ? 0 : row.quot + (row.rem >= bottom.X ? 1 : 0);
}

}  // namespace

void ComputeFieldOfViewWithShadowCasting(int x, int y, int radius, const CellCallback<bool>& isOpaque,
                                         const CellCallback<void>& setFoV) {
    const auto opaque = TranslateOrigin(isOpaque, x, y);
    const auto report = TranslateOrigin(setFoV, x, y);
    for (int octant = 0; octant < 8; ++octant) {
        ComputeFieldOfViewInOctantZero(TranslateOctant(opaque, octant), TranslateOctant(report, octant), radius);
    }
}

void ComputeFieldOfViewInOctantZero(const CellCallback<bool>& isOpaque, const CellCallback<void>& setFieldOfView,
                                    int radius) {
    std::queue<ColumnPortion> queue;
    for (queue.push({0, {1, 0}, {1, 1}}); !queue.empty(); queue.pop()) {
        if (const auto [x, bottom, top] = queue.front(); x <= radius) {
            ComputeFoVForColumnPortion(x, top, bottom, isOpaque, setFieldOfView, radius, queue);
        }
    }
}

void ComputeFoVForColumnPortion(int x, DirectionVector topVector, DirectionVector bottomVector,
                                const CellCallback<bool>& isOpaque, const CellCallback<void>& setFieldOfView,
                                int radius, std::queue<ColumnPortion>& queue) {
    // Empty until a cell has been looked at, so it equals neither true nor false and the first
    // cell counts as no change.
    std::optional<bool> wasOpaque;
    for (int y = TopRow(x, topVector), last = BottomRow(x, bottomVector); y >= last; --y) {
        const bool inRadius = IsInRadius(x, y, radius);
        if (inRadius) {
            setFieldOfView(x, y);
        }
        // Cells beyond the radius block sight, and isOpaque is not asked about them.
        const bool opaque = !inRadius || isOpaque(x, y);
        if (opaque && wasOpaque == false) {
            // The open run above a block continues over the block's upper near corner: a block at
            // (3, 1) gives the bottom vector (5, 3).
            queue.push({x + 1, {2 * x - 1, 2 * y + 1}, topVector});
        } else if (!opaque && wasOpaque == true) {
            // Below a block, sight resumes at the block's lower far corner: with (3, 1) blocked
            // and (3, 0) open, the top becomes (7, 1).
            topVector = {2 * x + 1, 2 * y + 1};
        }
        wasOpaque = opaque;
    }
    if (wasOpaque == false) {
        queue.push({x + 1, bottomVector, topVector});
    }
}

}  // namespace brim::libs::LOSUtil
