/*
 * Declares the implementation behind IVotingService, which joins the voting API, rewards, tile
 * uploads and rounds on other players' tiles into one entry point. The questions answered here
 * read a single shared progress object that is null at construction, so they go through IsActive()
 * before they touch it. Work that waits for the server is returned as a task, while plain
 * questions are answered at once from what is held.
 */
#pragma once

#include "hud/gifts/bonus_claims.h"
#include "progress/economy/economy.h"
#include "progress/models/game_model.h"
#include "services/analytics/analytics_for_campaign.h"
#include "voting/core/voting_analytics.h"
#include "voting/core/voting_quest.h"
#include "voting/core/voting_reward_service.h"
#include "voting/core/voting_send_tile_service.h"
#include "voting/others/voting_other_service.h"

namespace brim::voting {

// Holds the player's progress in the vote, and fetches it anew whenever a result or the end of a cool-down is due.
class VotingService : public Object, public IVotingService {
public:
    // By the contract the reminder is raised while it has shown fewer than this many times, so a
    // count of 4 still allows one more and a count of 5 does not.
    static constexpr int RemindWidgetShownMaximumTimes = 5;
    // The two keys must stay different, or progress and rewards would share one storage entry.
    // Changing either text means that what was stored under the old one is no longer found.
    static constexpr const char* UserProgressStorageKey = "UserProgressStorageKey";
    static constexpr const char* UserRewardsStorageKey = "UserRewardsStorageKey";

    // Only takes over the collaborators. No request is made and no progress is held yet, so voting
    // needs Initialize() before it can be used. The initializers follow the order in which the
    // fields are declared, which is the order C++ runs them in.
    VotingService(std::shared_ptr<IVotingApi> api, std::shared_ptr<IVotingRewardService> rewards,
                  std::shared_ptr<IVotingSendTileService> uploads, std::shared_ptr<IVotingOtherService> others,
                  std::shared_ptr<net::IExecutionStrategies> strategies, std::shared_ptr<frame::ILocalStorage> storage,
                  std::shared_ptr<core::ITimerService> timer, std::shared_ptr<progress::IGameModel> gameModel,
                  std::shared_ptr<net::IUserBonusService> bonuses, std::shared_ptr<IVotingAnalyticsService> analytics,
                  std::shared_ptr<progress::IEconomicService> economy, std::shared_ptr<const VoteStaticData> staticData,
                  std::shared_ptr<progress::ILocalPlayerProgressDataService> progress,
                  std::shared_ptr<services::IAnalyticsForCampaignsService> campaigns,
                  std::shared_ptr<net::GameSession> session, std::shared_ptr<hud::IBonusClaims> claims,
                  std::shared_ptr<IVotingQuestRecord> quest)
        : _api(std::move(api)),
          _rewards(std::move(rewards)),
          _uploads(std::move(uploads)),
          _others(std::move(others)),
          _strategies(std::move(strategies)),
          _storage(std::move(storage)),
          _timer(std::move(timer)),
          _gameModel(std::move(gameModel)),
          _bonuses(std::move(bonuses)),
          _analytics(std::move(analytics)),
          _economy(std::move(economy)),
          _staticData(std::move(staticData)),
          _progress(std::move(progress)),
          _campaigns(std::move(campaigns)),
          _session(std::move(session)),
          _claims(std::move(claims)),
          _quest(std::move(quest)) {}

    Task<> Initialize(std::stop_token stopToken) override;
    std::string Id() const override { return NameOf(core::GameFeature::Voting); }
    bool IsActive() const override;

    // IsActive() must stay on the left, because _userProgress may be null while voting is inactive
    // and && then skips the read. The status is compared as exact text, so any other value means
    // not ready.
    bool IsReadyToVote() const override { return IsActive() && _userProgress->votingStatus == "IN_PROGRESS"; }
    // A cap of 0 counts as reached and a cap of 3 does not, the same rule by which
    // VotingOtherService chooses its kind of round. Inactive voting also gives false, so false
    // alone does not show that votes are left.
    bool IsCapAchieved() const override { return IsActive() && _userProgress->voteRoundStats.cap == 0; }
    TimeSpan CapTime() const override;
    int CalculateCoinsReward(float multiplier) const override;
    VotingCompensationRewardData GetCompensationReward() const override;
    Task<bool> UpdateUserProgress() override;
    Reply<VoteResponse> Vote(VotesDto votes) override;
    void CheckVotingReminders() override;
    void CountReminderShown() override;

    std::vector<VoteItemStatus> GetItemsStatus() const override;
    std::optional<VoteItemStatus> GetItemStatus(const std::string& id) const override;
    VoteRewardPromise GetPromisedRewards(const std::string& id) const override;
    std::optional<VotingBonus> GetRealRewards(const std::string& id) const override;
    float GetTileVoteScore(const std::string& id) const override;
    DateTime GetTilePendingDate(const std::string& id) const override;
    int GetItemRewardCountdown(const std::string& id) const override;
    Reply<net::CollectUserBonusResponse> CollectReward(std::int64_t bonusId, int tileId) override;
    Task<bool> ClaimReward(progress::UnansweredClaim claim, int tileId) override;
    // The arguments come by value, so a body that suspends still owns them after the caller's own
    // objects are gone.
    Task<std::optional<VoteItemStatus>> SendToVoting(std::string mapId, progress::Coords2D tilePos, VotingTileData tile,
                                                     std::int64_t tilePrice) override;
    Reply<VotingPairsResponse> GetItemsForVoting() override;

private:
    bool IsFeatureEnabled() const { return _session->IsFeatureEnabled(core::GameFeature::Voting); }
    // The settings name the campaign of the build's own quest, whose number ends it. Each quest votes on its own.
    std::string CampaignId() const;
    // Gives a reference into the static data, which stays valid only as long as that object does.
    // CampaignId() returns a copy instead.
    const std::string& MapId() const { return _staticData->MapId; }
    void RequireActive() const;

    Task<> StartAfter(Task<> login);
    Task<> Start();
    Task<bool> Refresh();
    void SendRewardAnalytics(int tileId);

    void InitTimer();
    void TimerServiceOnUpdate();
    void SetUpCapTime();
    void SetUpPendingTime();
    void FindNearestVotingExpiration();
    void HandleCapTime();
    Task<> HandlePendingTime();
    // The plain pointer can be null and owns nothing, so it must not be kept beyond the status it
    // points to.
    const VoteItemStatus* LastReadyTile() const;
    void UpdateLastVotingCompletedTile();

    std::shared_ptr<IVotingApi> _api;
    std::shared_ptr<IVotingRewardService> _rewards;
    std::shared_ptr<IVotingSendTileService> _uploads;
    std::shared_ptr<IVotingOtherService> _others;
    std::shared_ptr<net::IExecutionStrategies> _strategies;
    std::shared_ptr<frame::ILocalStorage> _storage;
    std::shared_ptr<core::ITimerService> _timer;
    std::shared_ptr<progress::IGameModel> _gameModel;
    std::shared_ptr<net::IUserBonusService> _bonuses;
    std::shared_ptr<IVotingAnalyticsService> _analytics;
    std::shared_ptr<progress::IEconomicService> _economy;
    std::shared_ptr<const VoteStaticData> _staticData;
    std::shared_ptr<progress::ILocalPlayerProgressDataService> _progress;
    std::shared_ptr<services::IAnalyticsForCampaignsService> _campaigns;
    std::shared_ptr<net::GameSession> _session;
    std::shared_ptr<hud::IBonusClaims> _claims;
    std::shared_ptr<IVotingQuestRecord> _quest;

    // Null until progress is first held, which is why a reader has to establish that voting is
    // active before following it.
    std::shared_ptr<VotingProgressResponse> _userProgress;
    // An empty optional is distinct from a task whose answer is false. The contract has
    // overlapping updates share one request, so a second one must not be started beside it.
    std::optional<Task<bool>> _userProgressTask;
    std::optional<Task<>> _startAfterLogin;
    DateTime _nearestVotingExpiration;
    DateTime _handledCapTime;
    std::stop_token _stopToken;
};

}  // namespace brim::voting
