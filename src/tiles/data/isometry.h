#pragma once

#include "core/map_data.h"
#include "engine/core/math.h"
#include "progress/record/coords.h"

namespace brim::tiles::isometry {

inline constexpr int BlockWidth = core::BlockPlacementData::FreeBlockWidth;
inline constexpr int BlockHeight = core::BlockPlacementData::FreeBlockHeight;
inline constexpr int BlockDeltaX = BlockWidth / 2;
inline constexpr int BlockDeltaY = BlockHeight / 4;

// How far a cell lies from cell (0, 0, 0), in picture pixels with y up.
// A step along x goes up and right, one along z down and right, and a layer straight up.
inline Vec2 Project(progress::Coords3D cell) {
    return {BlockDeltaX * (cell.x + cell.z), BlockDeltaY * (cell.x - cell.z + 2 * cell.y)};
}

}  // namespace brim::tiles::isometry
