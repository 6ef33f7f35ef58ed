/*
 * Separates the voting calls from the way they are sent. Services hold IVotingApi and wrap its
 * calls in their own recovery, while VotingApi sends them over the session connection that it
 * inherits.
 */
#pragma once

#include "net/rpc/session_api.h"
#include "voting/core/voting_protocol.h"

namespace brim::voting {

// A pointer, so that the recovery around a call can answer null when it gives up. Callers test for
// that before they read the reply.
template <class T>
using Reply = Task<std::shared_ptr<T>>;

// The calls of the voting service. Each is one plain attempt: recovery is the caller's.
class IVotingApi {
public:
    virtual ~IVotingApi() = default;

    virtual Reply<VotingRewardPromisesResponse> GetRewardPromises(const std::string& campaignId) = 0;
    virtual Reply<VotingProgressResponse> GetUserProgress(const std::string& campaignId) = 0;
    // VotingService passes the votesGoal of the current round as the amount.
    virtual Reply<VotingPairsResponse> GetItemsForVoting(const std::string& campaignId, int amount) = 0;
    virtual Reply<SendToVoteItemResponse> SendItemToVoting(const std::string& campaignId,
                                                           const VotingItemDto& item) = 0;
    virtual Reply<VoteResponse> Vote(const std::string& campaignId, const VotesDto& votes) = 0;
};

class VotingApi : public net::SessionApi, public IVotingApi {
public:
    using SessionApi::SessionApi;

    Reply<VotingRewardPromisesResponse> GetRewardPromises(const std::string& campaignId) override;
    Reply<VotingProgressResponse> GetUserProgress(const std::string& campaignId) override;
    Reply<VotingPairsResponse> GetItemsForVoting(const std::string& campaignId, int amount) override;
    Reply<SendToVoteItemResponse> SendItemToVoting(const std::string& campaignId, const VotingItemDto& item) override;
    Reply<VoteResponse> Vote(const std::string& campaignId, const VotesDto& votes) override;

private:
    // The body stands in voting_api.cpp, so only that file can instantiate it. A call from another
    // source file would not link.
    template <class T>
    Reply<T> MakeRequest(std::string rpcMethod, net::RequestFactory request, net::HttpMethod httpMethod);
};

}  // namespace brim::voting
