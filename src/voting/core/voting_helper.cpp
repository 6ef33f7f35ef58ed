/*
 * Converts between a tile's coordinates and its "x.y" id, and reads ids strictly, with the origin
 * as the answer to anything malformed.
 */
#include "voting/core/voting_helper.h"

#include <charconv>

#include <fmt/format.h>

namespace brim::voting {
namespace {

bool ReadWhole(std::string_view text, int& number) {
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    // Both tests are needed: for "3x" the number 3 is read without error, but end stops at the x.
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
    // For "3.x" coord.x is already 3 when y fails, so a fresh value is returned.
    return isRead ? coord : progress::Coords2D();
}

}  // namespace brim::voting
