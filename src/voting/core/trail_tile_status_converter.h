#pragma once

#include <string>
#include <string_view>

#include "voting/core/trail_tile_status.h"

// What the statuses of the server's votables mean to the trail and to reports.
namespace brim::voting {

namespace VotingAnalyticsMissionStatus {
inline constexpr const char* OpenToColor = "open.to.color";
inline constexpr const char* WaitingForVotes = "waiting.for.votes";
inline constexpr const char* GetVotingPrize = "get.voting.prize";
inline constexpr const char* Review = "review";
}  // namespace VotingAnalyticsMissionStatus

namespace TrailTileStatusConverter {

// An unknown status is reported, and Idle.
voting::TrailTileStatus ConvertServerStateToClient(std::string_view serverStatus);
std::string ConvertServerStateToMissionStatus(std::string_view serverStatus);

}  // namespace TrailTileStatusConverter
}  // namespace brim::voting
