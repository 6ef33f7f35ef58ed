#pragma once

#include <stop_token>

#include "engine/gfx/texture.h"
#include "net/recovery/exec.h"
#include "voting/core/voting_protocol.h"

namespace brim::voting {

// One block of another player's tile, ready to be drawn.
struct VotingOtherTileBlockViewData {
    progress::Coords3D Position;
    Vec2 Offset;
    engine::Sprite Sprite;
};

// The player's round of votes on other players' tiles. It is saved at each vote, so an interrupted one goes on.
class IVotingOtherService {
public:
    virtual ~IVotingOtherService() = default;

    virtual bool IsPairsExist() const = 0;
    virtual bool IsVotesFinished() const = 0;

    // These five throw unless a round is held. Each pair has both of its tiles, "1" and "2".
    virtual bool IsWithoutProgress() const = 0;
    virtual int PairsAmount() const = 0;
    virtual int VotesCount() const = 0;
    virtual std::vector<VotingOtherRewardData> Rewards() const = 0;
    virtual VotingPairData CurrentPair() const = 0;
    // The current pair and those after it.
    virtual std::vector<VotingPairData> PairsToCome() const = 0;

    virtual Task<> Initialize(std::string campaignId, VoteStats voteRoundStats, std::stop_token stopToken) = 0;
    virtual void UpdateVoteRoundStats(const VoteStats& voteRoundStats) = 0;

    // True when a round is held afterwards.
    virtual Task<bool> RefreshPairs(net::AsyncCall<> noContentAction, bool tryRestore) = 0;

    // Null after a failure. The round stays until it is cleared.
    virtual Task<std::shared_ptr<VoteResponse>> SendVotes(net::AsyncCall<> pairNotFoundAction) = 0;
    virtual void ClearPairs() = 0;
    virtual void AddVote(std::string pairId, int choiceId) = 0;

    // The voting screen sets these for as long as it runs. The second answers whether to try again.
    net::AsyncCall<> ApiExceptionsHandler;
    net::AsyncCall<bool> ConnectionLostHandler;
};

}  // namespace brim::voting
