#include "voting/core/voting_helper.h"

#include <charconv>

#include <fmt/format.h>

#include "engine/core/console.h"
#include "voting/core/voting_protocol.h"

namespace brim::voting {
namespace {

using homestead::TrailTileStatus;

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

const Meaning* MeaningOf(std::string_view serverStatus) {
    const auto found = std::ranges::find(kMeanings, serverStatus, &Meaning::ServerStatus);
    return found != std::end(kMeanings) ? found : nullptr;
}

bool ReadWhole(std::string_view text, int& number) {
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    return error == std::errc() && end == text.end();
}

}  // namespace

std::string VotingHelper::GetTileId(progress::Coords2D tilePos) {
    return fmt::format("{0}.{1}", tilePos.x, tilePos.y);
}

std::string VotingHelper::GetTileId(int id) {
    return GetTileId({id, 0});
}

progress::Coords2D VotingHelper::GetCoordByItemId(std::string_view id) {
    const auto point = id.find('.');
    progress::Coords2D coord;
    const bool isRead =
        point != id.npos && ReadWhole(id.substr(0, point), coord.x) && ReadWhole(id.substr(point + 1), coord.y);
    return isRead ? coord : progress::Coords2D();
}

TrailTileStatus TrailTileStatusConverter::ConvertServerStateToClient(std::string_view serverStatus) {
    if (const auto* meaning = MeaningOf(serverStatus)) {
        return meaning->TileStatus;
    }
    console::Error("TrailTileStatusConverter: Server sent unknown status!");
    return TrailTileStatus::Idle;
}

std::string TrailTileStatusConverter::ConvertServerStateToMissionStatus(std::string_view serverStatus) {
    const auto* meaning = MeaningOf(serverStatus);
    return meaning ? meaning->MissionStatus : VotingAnalyticsMissionStatus::OpenToColor;
}

}  // namespace brim::voting
