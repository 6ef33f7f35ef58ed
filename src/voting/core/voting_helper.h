#pragma once

#include <string>
#include <string_view>

#include "homestead/model/trail_tile_status.h"
#include "progress/record/coords.h"

namespace brim::voting {

// A votable's id is its tile's place, as in "3.0" for the tile of mission 3.
namespace VotingHelper {

std::string GetTileId(progress::Coords2D tilePos);
std::string GetTileId(int id);

// Ids come from other players too: one that cannot be read gives (0, 0).
progress::Coords2D GetCoordByItemId(std::string_view id);

}  // namespace VotingHelper

namespace VotingAnalyticsMissionStatus {
inline constexpr const char* OpenToColor = "open.to.color";
inline constexpr const char* WaitingForVotes = "waiting.for.votes";
inline constexpr const char* GetVotingPrize = "get.voting.prize";
inline constexpr const char* Review = "review";
}  // namespace VotingAnalyticsMissionStatus

namespace TrailTileStatusConverter {

// An unknown status is reported, and Idle.
homestead::TrailTileStatus ConvertServerStateToClient(std::string_view serverStatus);
std::string ConvertServerStateToMissionStatus(std::string_view serverStatus);

}  // namespace TrailTileStatusConverter
}  // namespace brim::voting
