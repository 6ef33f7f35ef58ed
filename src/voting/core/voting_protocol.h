#pragma once

#include <nlohmann/json.hpp>

#include "voting/core/trail_tile_status.h"
#include "voting/records/voting_pairs.h"

// What travels to and from the voting service. A votable is a tile that the player has sent to the vote.
namespace brim::voting {

namespace VoteItemStatusConstant {
inline constexpr const char* Pending = "PENDING";
inline constexpr const char* Ready = "READY";
inline constexpr const char* Rewarded = "REWARDED";
}  // namespace VoteItemStatusConstant

struct VotingItemDto {
    std::string id;
    VotingTileData votableData;
    std::int64_t price = 0;  // Of all the cards on the tile.

    void Fields(FieldList& fields);
};

struct SendToVoteItemResponse {
    std::string id;
    float score = 0;
    std::string status;
    int timerSec = 0;

    void Fields(FieldList& fields);
};

// Only analytics read these.
struct VoteItemStatusStats {
    float fakeScore = 0;
    float voteScore = 0;
    float finalScore = 0;
    float winRatio = 0;
    int showCount = 0;
    int voteCount = 0;
    int inVotingSec = 0;
    bool inSpecRange = false;
    int priceBracket = 0;

    void Fields(FieldList& fields);
};

struct VoteItemStatus {
    voting::TrailTileStatus TrailTileStatus() const;
    progress::Coords2D TileCoord() const;

    std::string id;
    int timerSec = 0;  // Until the result is due.
    float score = 0;
    std::string status;
    std::optional<VoteItemStatusStats> stats;
    DateTime PendingDate;  // The device's own, from the timer. Unset when no result is pending.

    void Fields(FieldList& fields);
};

struct VoteStats {
    int cap = 0;        // At 0, votes do not count until the cool-down ends.
    int votesGoal = 0;  // The pairs of one round.
    int votesSubmitted = 0;
    int coolDownTimer = 0;
    DateTime CapTime;  // The device's own, from the timer. Unset when no cool-down runs.

    void Fields(FieldList& fields);
};

struct VotingProgressResponse {
    std::string campaignId;
    std::string votingStatus;
    std::string collectingStatus;
    std::vector<VoteItemStatus> votablesProgress;
    VoteStats voteRoundStats;

    void Fields(FieldList& fields);
};

struct PromiseOptionDetails {
    std::int64_t skuId = 0;
    net::UserBonusSkuDataDto skuData;
    Json historyData;

    void Fields(FieldList& fields);
};

// What one bracket of scores pays.
struct RewardPromiseOption {
    float scoreFrom = 0;
    float scoreTo = 0;
    std::vector<PromiseOptionDetails> rewards;
    std::vector<std::string> includedOptions;  // Options whose rewards this one pays too.
    std::string id;

    void Fields(FieldList& fields);
};

struct VoteRewardPromise {
    // Stands for no promise.
    static VoteRewardPromise Empty() { return {}; }
    bool IsEmpty() const { return votableId.empty(); }

    std::string votableId;
    std::vector<RewardPromiseOption> options;

    void Fields(FieldList& fields);
};

struct VotingRewardPromisesResponse {
    std::string campaignId;
    int userId = 0;
    std::vector<VoteRewardPromise> rewardPromises;

    void Fields(FieldList& fields);
};

struct VotesDto {
    std::vector<VotePair> votes;

    void Fields(FieldList& fields);
};

struct VoteRoundStats {
    int cap = 0;
    std::int64_t coolDownTimer = 0;
    int votesGoal = 0;
    int votesReceived = 0;

    void Fields(FieldList& fields);
};

struct VoteResponse {
    std::optional<std::vector<VotingOtherRewardData>> rewards;  // When absent, the round pays what it promised.
    voting::VoteRoundStats VoteRoundStats;

    void Fields(FieldList& fields);
};

}  // namespace brim::voting
