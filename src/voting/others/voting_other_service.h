/*
 * Declares the service that holds one round of votes on other players' tiles and the accessor for
 * voting's saved record. The round's state is derived and not stored twice: the number of votes is
 * also the index of the current pair. The fields hold only collaborators and the settings for
 * requests, so replacing the saved progress needs no update here.
 */
#pragma once

#include "net/recovery/execution_strategies.h"
#include "progress/store/progress_data_service.h"
#include "voting/core/voting_api.h"
#include "voting/others/voting_other_service_contract.h"
#include "voting/records/voting_feature_data.h"

namespace brim::voting {

// Voting starts before the server's copy of the progress may be taken over, so its record is fetched at each use.
std::shared_ptr<VotingFeatureData> VotingRecordOf(const progress::ILocalPlayerProgressDataService& progress);

class VotingOtherService : public Object, public IVotingOtherService {
public:
    // The pairs of a round that does not count.
    static constexpr int FakeVotesCount = 10;

    VotingOtherService(std::shared_ptr<progress::ILocalPlayerProgressDataService> progress,
                       std::shared_ptr<IVotingApi> api, std::shared_ptr<net::IExecutionStrategies> strategies)
        : _progress(std::move(progress)), _api(std::move(api)), _strategies(std::move(strategies)) {}

    bool IsPairsExist() const override { return VotingRecordOf(*_progress)->VotesData != nullptr; }
    // The existence check comes first because the counts throw without a round. Votes beyond the
    // number of pairs do not count as finished.
    bool IsVotesFinished() const override { return IsPairsExist() && VotesCount() == PairsAmount(); }
    bool IsWithoutProgress() const override { return Round().IsWithoutProgress; }
    int PairsAmount() const override { return std::ssize(Round().Response.pairs); }
    int VotesCount() const override { return std::ssize(Round().Votes); }
    std::vector<VotingOtherRewardData> Rewards() const override { return Round().Response.rewardPromise; }
    // After 3 votes this is the pair at index 3, the fourth. Once the round is finished, at()
    // throws std::out_of_range, so check IsVotesFinished() first.
    VotingPairData CurrentPair() const override { return Round().Response.pairs.at(VotesCount()); }
    std::vector<VotingPairData> PairsToCome() const override;

    Task<> Initialize(std::string campaignId, VoteStats voteRoundStats, std::stop_token stopToken) override;
    // Leaves a held round as it is. The new cap and goal matter at the next RefreshPairs().
    void UpdateVoteRoundStats(const VoteStats& voteRoundStats) override { _stats = voteRoundStats; }
    Task<bool> RefreshPairs(net::AsyncCall<> noContentAction, bool tryRestore) override;
    Reply<VoteResponse> SendVotes(net::AsyncCall<> pairNotFoundAction) override;
    // Also saves, so a cleared round does not come back from the saved progress.
    void ClearPairs() override { Hold(nullptr); }
    void AddVote(std::string pairId, int choiceId) override;

private:
    VotingOtherVotesProgressData& Round() const;
    void Hold(std::shared_ptr<VotingOtherVotesProgressData> round);
    bool CanResume() const;
    Reply<VotingPairsResponse> FetchPairs(int amount);

    // Makes a call with all its recovery. One error code has an action of its own.
    template <class T>
    Task<T> Call(net::AsyncCall<T> request, std::int64_t errorCode, net::AsyncCall<> onErrorCode);

    std::shared_ptr<progress::ILocalPlayerProgressDataService> _progress;
    std::shared_ptr<IVotingApi> _api;
    std::shared_ptr<net::IExecutionStrategies> _strategies;
    std::string _campaignId;
    // Its cap decides whether a round counts and may resume, and its votesGoal sets the size of
    // one that counts.
    VoteStats _stats;
    std::stop_token _stopToken;
};

}  // namespace brim::voting
