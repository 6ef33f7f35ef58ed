#pragma once

#include "voting/core/trail_tile_status.h"

// The trail shows each mission's tile by where it stands in the vote.
namespace brim::homestead {

using voting::HomesteadTrailTileDto;
using voting::TrailTileStatus;

}  // namespace brim::homestead
