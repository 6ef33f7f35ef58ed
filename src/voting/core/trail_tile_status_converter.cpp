/*
 * Translates the server's status of a votable into the state of a trail tile and into the status
 * named in reports. Both conversions look in one table, so a new status needs one new row.
 */
#include "voting/core/trail_tile_status_converter.h"

#include <algorithm>

#include "engine/core/console.h"
#include "voting/core/voting_protocol.h"

namespace brim::voting {
namespace {

struct Meaning {
    std::string_view ServerStatus;
    TrailTileStatus TileStatus;
    const char* MissionStatus;
};

constexpr Meaning kMeanings[] = {
    {VoteItemStatusConstant::Pending, TrailTileStatus::Pending, VotingAnalyticsMissionStatus::WaitingForVotes},
    {VoteItemStatusConstant::Ready, TrailTileStatus::Ready, VotingAnalyticsMissionStatus::GetVotingPrize},
    {VoteItemStatusConstant::Rewarded, TrailTileStatus::Completed, VotingAnalyticsMissionStatus::Review},
};

// Null for a status that is not in the table; each caller then picks its own fallback.
const Meaning* MeaningOf(std::string_view serverStatus) {
    const auto found = std::ranges::find(kMeanings, serverStatus, &Meaning::ServerStatus);
    return found != std::end(kMeanings) ? found : nullptr;
}

}  // namespace

TrailTileStatus TrailTileStatusConverter::ConvertServerStateToClient(std::string_view serverStatus) {
    if (const auto* meaning = MeaningOf(serverStatus)) {
        return meaning->TileStatus;
    }
    console::Error("TrailTileStatusConverter: Server sent unknown status!");
    return TrailTileStatus::Idle;
}

std::string TrailTileStatusConverter::ConvertServerStateToMissionStatus(std::string_view serverStatus) {
    const auto* meaning = MeaningOf(serverStatus);
    // Unlike the conversion above, an unknown status is not logged here: it counts as open to
    // colour. A Ready one gives "get.voting.prize".
    return meaning ? meaning->MissionStatus : VotingAnalyticsMissionStatus::OpenToColor;
}

}  // namespace brim::voting
