/*
 * Ties the members of the voting messages to their field names, one Fields method for each
 * message. The names are the contract with the server and also with the copies in local storage,
 * so a renamed key no longer matches data that was stored before. Two small accessors turn an
 * item's raw status and id into the client's own terms.
 */
#include "voting/core/voting_protocol.h"

#include "voting/core/trail_tile_status_converter.h"
#include "voting/core/voting_helper.h"

namespace brim::voting {

voting::TrailTileStatus VoteItemStatus::TrailTileStatus() const {
    return TrailTileStatusConverter::ConvertServerStateToClient(status);
}

progress::Coords2D VoteItemStatus::TileCoord() const {
    // An id that cannot be read gives (0, 0), which looks the same as the id "0.0".
    return VotingHelper::GetCoordByItemId(id);
}

void VotingItemDto::Fields(FieldList& fields) {
    fields("id", id);
    fields("votableData", votableData);
    fields("price", price);
}

void SendToVoteItemResponse::Fields(FieldList& fields) {
    fields("id", id);
    fields("score", score);
    fields("status", status);
    fields("timerSec", timerSec);
}

void VoteItemStatusStats::Fields(FieldList& fields) {
    fields("fakeScore", fakeScore);
    fields("voteScore", voteScore);
    fields("finalScore", finalScore);
    fields("winRatio", winRatio);
    fields("showCount", showCount);
    fields("voteCount", voteCount);
    fields("inVotingSec", inVotingSec);
    fields("inSpecRange", inSpecRange);
    fields("priceBracket", priceBracket);
}

void VoteItemStatus::Fields(FieldList& fields) {
    fields("id", id);
    fields("timerSec", timerSec);
    fields("score", score);
    fields("status", status);
    fields("stats", stats);
    // Worked out on the device, yet listed here so that the stored progress keeps it. A timer of
    // 60 seconds read at 12:00 is stored with the date 12:01, which still holds after a restart.
    fields("PendingDate", PendingDate);
}

void VoteStats::Fields(FieldList& fields) {
    fields("cap", cap);
    fields("votesGoal", votesGoal);
    fields("votesSubmitted", votesSubmitted);
    fields("coolDownTimer", coolDownTimer);
    // Kept in the stored progress for the same reason as PendingDate.
    fields("CapTime", CapTime);
}

void VotingProgressResponse::Fields(FieldList& fields) {
    fields("campaignId", campaignId);
    fields("votingStatus", votingStatus);
    fields("collectingStatus", collectingStatus);
    fields("votablesProgress", votablesProgress);
    fields("voteRoundStats", voteRoundStats);
}

void PromiseOptionDetails::Fields(FieldList& fields) {
    fields("skuId", skuId);
    fields("skuData", skuData);
    fields("historyData", historyData);
}

void RewardPromiseOption::Fields(FieldList& fields) {
    fields("scoreFrom", scoreFrom);
    fields("scoreTo", scoreTo);
    fields("rewards", rewards);
    // These ids name other options of the same promise. VotingRewardService resolves them after a
    // download and stores the promises with the rewards already merged.
    fields("includedOptions", includedOptions);
    fields("id", id);
}

void VoteRewardPromise::Fields(FieldList& fields) {
    fields("votableId", votableId);
    fields("options", options);
}

void VotingRewardPromisesResponse::Fields(FieldList& fields) {
    fields("campaignId", campaignId);
    fields("userId", userId);
    fields("rewardPromises", rewardPromises);
}

void VotesDto::Fields(FieldList& fields) {
    fields("votes", votes);
}

void VoteRoundStats::Fields(FieldList& fields) {
    fields("cap", cap);
    fields("coolDownTimer", coolDownTimer);
    fields("votesGoal", votesGoal);
    // The name differs from votesSubmitted in VoteStats, so the two round structs cannot stand in
    // for each other.
    fields("votesReceived", votesReceived);
}

void VoteResponse::Fields(FieldList& fields) {
    fields("rewards", rewards);
    // The key begins with a capital here, while VotingProgressResponse uses "voteRoundStats". Keys
    // are spelled per message.
    fields("VoteRoundStats", VoteRoundStats);
}

}  // namespace brim::voting
