#pragma once

#include <string>
#include <string_view>

#include "progress/record/coords.h"

namespace brim::voting {

// A votable's id is its tile's place, as in "3.0" for the tile of mission 3.
namespace VotingHelper {

std::string GetTileId(progress::Coords2D tilePos);
std::string GetTileId(int id);

// Ids come from other players too: one that cannot be read gives (0, 0).
progress::Coords2D GetCoordByItemId(std::string_view id);

}  // namespace VotingHelper
}  // namespace brim::voting
