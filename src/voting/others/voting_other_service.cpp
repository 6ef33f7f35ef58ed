/*
 * Runs a round of votes on pairs of tiles, from fetching it to sending the choices. The round
 * lives in the saved progress and not in the service, so the methods here look it up through
 * VotingRecordOf() and save after changing it. Initialize() comes first, since both requests send
 * the campaign it stores. RefreshPairs() then resumes or fetches a round, AddVote() moves it on by
 * one pair, and SendVotes() sends the choices without clearing them.
 */
#include "voting/others/voting_other_service.h"

#include <algorithm>

#include "core/game_feature.h"

namespace brim::voting {
namespace {

// Serves as the key under which the record is looked up, so the record can be reached without the
// voting service itself. Its Id must stay equal to the one VotingService returns.
struct VotingFeature : core::IFeature {
    std::string Id() const override { return NameOf(core::GameFeature::Voting); }
    bool IsActive() const override { return true; }
};

bool HasBothTiles(const VotingPairData& pair) {
    return Find(pair.votables, "1") && Find(pair.votables, "2");
}

// Takes the callback by value, so the coroutine keeps its own copy while suspended. An unset
// callback counts as done.
Task<> RunIfSet(net::AsyncCall<> action) {
    if (action) {
        co_await action();
    }
}

// With no handler set the answer is false, so a lost connection is not retried when nobody can be
// asked.
Task<bool> AskIfSet(net::AsyncCall<bool> question) {
    co_return question&& co_await question();
}

}  // namespace

// When no record is found, the one that ResetFeatureData returns is used, so callers follow the
// result without a null check.
std::shared_ptr<VotingFeatureData> VotingRecordOf(const progress::ILocalPlayerProgressDataService& progress) {
    const auto data = progress.ProgressData();
    const auto record = data->GetFeatureData<VotingFeatureData>(VotingFeature());
    return record ? record : data->ResetFeatureData<VotingFeatureData>(VotingFeature());
}

Task<> VotingOtherService::Initialize(std::string campaignId, VoteStats voteRoundStats, std::stop_token stopToken) {
    _campaignId = std::move(campaignId);
    _stats = voteRoundStats;
    _stopToken = std::move(stopToken);
    return CompletedTask();
}

// The reference points into the round held by the record. Do not keep it across Hold() or a
// co_await, since the round may be replaced meanwhile.
VotingOtherVotesProgressData& VotingOtherService::Round() const {
    const auto round = VotingRecordOf(*_progress)->VotesData;
    return round ? *round : throw InvalidOperationException("No round of votes is held");
}

void VotingOtherService::Hold(std::shared_ptr<VotingOtherVotesProgressData> round) {
    VotingRecordOf(*_progress)->VotesData = std::move(round);
    _progress->SaveProgress();
}

// A round that does not count gives way as soon as one that does can be had.
bool VotingOtherService::CanResume() const {
    // Needs a held round, as Round() throws otherwise. Equal counts pass, so a finished round that
    // still has to be sent is kept.
    const bool isSound = VotesCount() <= PairsAmount() && std::ranges::all_of(Round().Response.pairs, HasBothTiles);
    // A round fetched at cap 0 is dropped once the cap is, say, 5, but resumes while it is still
    // 0. A round that counts resumes at either cap.
    return isSound && !(IsWithoutProgress() && _stats.cap != 0);
}

template <class T>
Task<T> VotingOtherService::Call(net::AsyncCall<T> request, std::int64_t errorCode, net::AsyncCall<> onErrorCode) {
    // Call() is no coroutine and returns before the request ends, so the lambdas copy its
    // arguments. The two handler members are instead read through `this` when needed, so a handler
    // changed during the request takes effect.
    const auto hasCode = [=](const net::ApiResponseException& error) { return error.ErrorCode == errorCode; };
    const auto askToRetry = [this] { return AskIfSet(ConnectionLostHandler); };
    const auto handleCode = [=] { return RunIfSet(onErrorCode); };
    const auto handleRest = [this] { return RunIfSet(ApiExceptionsHandler); };
    return net::Exec::AsyncBlock(std::move(request))
        .With([=, this](auto call) { return _strategies->RetryIfNoInternetWithCondition(call, askToRetry); })
        .With([this](auto call) { return _strategies->RetryOnAuthException(call, nullptr, _stopToken); })
        .With([=, this](auto call) {
            return _strategies->ExecuteOnException<net::ApiResponseException>(call, handleCode, hasCode);
        })
        .With([=, this](auto call) { return _strategies->ExecuteOnException(call, handleRest); })
        .Build();
}

// A round is saved and comes back, so one that could not be played through must never be held.
Reply<VotingPairsResponse> VotingOtherService::FetchPairs(int amount) {
    const auto reply = co_await _api->GetItemsForVoting(_campaignId, amount);
    if (!reply || reply->pairs.empty()) {
        // An empty answer is raised as the same code that RefreshPairs() passes to Call(), so it
        // leads to the caller's no-content action too.
        throw net::ApiResponseException({}, net::ResponseErrorCode::NoPairsContent);
    }
    if (!std::ranges::all_of(reply->pairs, HasBothTiles)) {
        throw net::InvalidResponseException("A pair lacks one of its tiles");
    }
    co_return reply;
}

Task<bool> VotingOtherService::RefreshPairs(net::AsyncCall<> noContentAction, bool tryRestore) {
    if (IsPairsExist()) {
        if (tryRestore && CanResume()) {
            co_return true;
        }
        // The old round is removed before the request, so a failed fetch leaves none held and
        // false is the right answer.
        ClearPairs();
    }
    // Fixed before the wait, so a stats update during the request cannot change how the round is
    // marked. With a votesGoal of 15, cap 3 asks for 15 pairs and cap 0 asks for FakeVotesCount.
    const bool isCapped = _stats.cap == 0;
    const int amount = isCapped ? FakeVotesCount : _stats.votesGoal;
    const auto reply = co_await Call<std::shared_ptr<VotingPairsResponse>>(
        [=, this] { return FetchPairs(amount); }, net::ResponseErrorCode::NoPairsContent, noContentAction);
    if (_stopToken.stop_requested() || !reply) {
        co_return false;
    }
    Hold(std::make_shared<VotingOtherVotesProgressData>(VotingOtherVotesProgressData{isCapped, *reply}));
    co_return true;
}

Reply<VoteResponse> VotingOtherService::SendVotes(net::AsyncCall<> pairNotFoundAction) {
    // A copy, so each retry sends the same votes even if the round changes meanwhile.
    const VotesDto votes{Round().Votes};
    const auto reply =
        co_await Call<std::shared_ptr<VoteResponse>>([=, this] { return _api->Vote(_campaignId, votes); },
                                                     net::ResponseErrorCode::PairsNotFound, pairNotFoundAction);
    // After a stop the reply is dropped, so null does not prove that the server refused the votes.
    co_return _stopToken.stop_requested() ? nullptr : reply;
}

std::vector<VotingPairData> VotingOtherService::PairsToCome() const {
    const auto& pairs = Round().Response.pairs;
    // With 10 pairs and 3 votes this gives the 7 from index 3 on. The min keeps the start within
    // the list if a saved round has more votes than pairs.
    return {pairs.begin() + std::min(VotesCount(), PairsAmount()), pairs.end()};
}

void VotingOtherService::AddVote(std::string pairId, int choiceId) {
    // Votes match pairs by position, so add exactly one for the current pair. Doing so moves
    // CurrentPair() on.
    Round().Votes.push_back({std::move(pairId), choiceId});
    _progress->SaveProgress();
}

}  // namespace brim::voting
