/*
 * Runs the voting feature for the current campaign. Once the start-up login has been tried, Start
 * loads progress, then promises, then the parts that depend on them, and last hooks up the timer.
 * The progress held in _userProgress is what most answers are derived from; it is renewed through
 * UpdateUserProgress after uploads, after collected rewards and when a timer runs out. Calls that
 * need a running campaign check IsActive first, and work resumed after an await checks the stop
 * token before it goes on.
 */
#include "voting/core/voting_service.h"

#include <algorithm>

#include "engine/core/scope_guard.h"
#include "frame/tools/countdown.h"
#include "progress/economy/coin_value.h"
#include "voting/core/voting_constants.h"
#include "voting/core/voting_helper.h"

namespace brim::voting {
namespace {

// Turns a remaining time into a moment on the device's clock. Zero or less gives an unset date,
// which the callers read as "nothing to wait for".
DateTime DateAfter(int seconds) {
    return seconds < 1 ? DateTime() : DateTime::Now().AddSeconds(seconds);
}

VotingScoreReceivedAnalyticsData ScoreReportOf(const VoteItemStatusStats& stats) {
    return {.FakeVoteScore = stats.fakeScore,
            .VoteScore = stats.voteScore,
            .FinalScore = stats.finalScore,
            .VotesReceived = stats.showCount,
            .IsSpecialRange = stats.inSpecRange,
            .VotingCountDown = stats.inVotingSec,
            .WinRatio = stats.winRatio,
            .TriggeredBy = VotingConstants::VotingTriggeredByCollectReward};
}

}  // namespace

Task<> VotingService::Initialize(std::stop_token stopToken) {
    // A screen may start voting a second time. The service outlives it, and so keeps the application's token.
    if (!_stopToken.stop_possible()) {
        _stopToken = std::move(stopToken);
    }
    if (!IsFeatureEnabled()) {
        co_return;
    }
    // At launch this comes before the terms. The progress is asked for once start-up has logged in, which does not
    // wait for it; a screen that asks meanwhile waits for that start.
    if (_startAfterLogin && _startAfterLogin->IsPending()) {
        co_await *_startAfterLogin;
        co_return;
    }
    // Launch must not wait for the login, so the rest is left to a task of its own and this call
    // returns at once. The task is kept so that a later call can await it.
    if (const auto login = _session->StartUpLoginTried(); !login.IsCompleted()) {
        _startAfterLogin = StartAfter(login);
        co_return;
    }
    co_await Start();
}

Task<> VotingService::StartAfter(Task<> login) {
    co_await login;
    // The application may have been stopped while the login was pending.
    if (!_stopToken.stop_requested()) {
        co_await Start();
    }
}

Task<> VotingService::Start() {
    co_await UpdateUserProgress();
    // Without progress from the server or the store there are no round stats to hand on below.
    if (_stopToken.stop_requested() || !_userProgress) {
        co_return;
    }
    co_await _rewards->Initialize(CampaignId(), _stopToken);
    if (_stopToken.stop_requested() || !_rewards->IsReady()) {
        co_return;
    }
    co_await _others->Initialize(CampaignId(), _userProgress->voteRoundStats, _stopToken);

    // Before ResumeUploading: Initialize drops tiles held for another campaign and sets the ids
    // that sending uses.
    _uploads->Initialize(CampaignId(), MapId(), _stopToken);
    _uploads->ResumeUploading();
    // Start can run more than once, and a second subscription would refresh twice for each upload.
    _uploads->ItemUploaded.RemoveAll(this);
    _uploads->ItemUploaded.Add(this, &VotingService::UpdateUserProgress);
    UpdateLastVotingCompletedTile();
    InitTimer();
}

std::string VotingService::CampaignId() const {
    const auto& shipped = _staticData->CampaignId;
    const int questId = _quest->SavedQuestId();
    if (questId < 1) {
        return shipped;
    }
    // Swaps the digits at the end of the shipped id for the saved quest's: "quest12" with quest 15
    // gives "quest15". An id of digits alone also works, as npos + 1 wraps to 0 and leaves an
    // empty prefix.
    return shipped.substr(0, shipped.find_last_not_of("0123456789") + 1) + std::to_string(questId);
}

bool VotingService::IsActive() const {
    // The campaign is compared because CampaignId follows the saved quest. After a change of
    // quest, progress of the old one does not count as active.
    return IsFeatureEnabled() && _userProgress && _userProgress->campaignId == CampaignId() && _rewards->IsReady();
}

void VotingService::RequireActive() const {
    if (!IsActive()) {
        throw core::FeatureNotActiveException("VotingService");
    }
}

TimeSpan VotingService::CapTime() const {
    // The maximum keeps the span from going negative between the end of the cool-down and the
    // refresh that follows it.
    return IsCapAchieved() ? std::max(_userProgress->voteRoundStats.CapTime - DateTime::Now(), TimeSpan()) : TimeSpan();
}

int VotingService::CalculateCoinsReward(float multiplier) const {
    return progress::CoinValueOf(multiplier, *_economy->Model(), _gameModel->GetCurrentTileDecorationCostIndex());
}

VotingCompensationRewardData VotingService::GetCompensationReward() const {
    const auto& config = _staticData->compensationRewardConfig;
    return {CalculateCoinsReward(config.CoinsMultiplier), config.Packs};
}

// Callers that arrive during a refresh share its result, so only one request runs at a time. The
// result tells whether the server answered, not whether progress is held.
Task<bool> VotingService::UpdateUserProgress() {
    if (_userProgressTask && _userProgressTask->IsPending()) {
        // Awaits a copy, as the member may hold a newer task by the time this caller resumes.
        co_return co_await Task<bool>(*_userProgressTask);
    }
    const TaskCompletionSource<bool> shared;
    _userProgressTask = shared.GetTask();
    // If Refresh throws, the waiting callers are released with false and do not hang. After a
    // normal end the result is already set and this does nothing.
    const ScopeGuard releaseOthers([shared] { shared.TrySetResult(false); });
    const bool wasAnswered = co_await Refresh();
    shared.TrySetResult(wasAnswered);
    co_return wasAnswered;
}

Task<bool> VotingService::Refresh() {
    const auto reply =
        co_await _strategies->ReloginOrGiveUp([this] { return _api->GetUserProgress(CampaignId()); }, _stopToken);
    if (_stopToken.stop_requested()) {
        co_return false;
    }
    if (reply) {
        _userProgress = reply;
        // Both dates are set before the progress is stored, so that the stored copy holds moments
        // and not just seconds that would count afresh after a restart.
        SetUpCapTime();
        SetUpPendingTime();
        _storage->SetData(UserProgressStorageKey, *reply);
        _others->UpdateVoteRoundStats(reply->voteRoundStats);
        co_await _bonuses->Refresh();  // A tile that is ready has its reward among them.
    } else if (!_userProgress) {
        // The store is read only when nothing is held, as progress in memory is at least as
        // recent.
        _userProgress = _storage->GetData<std::shared_ptr<VotingProgressResponse>>(UserProgressStorageKey);
    }
    if (!_stopToken.stop_requested()) {
        // Also after a failed refresh, so that the old timers set the time of the next attempt.
        FindNearestVotingExpiration();
        ProgressUpdated();
    }
    co_return reply != nullptr;
}

std::vector<VoteItemStatus> VotingService::GetItemsStatus() const {
    RequireActive();
    auto items = _userProgress->votablesProgress;
    for (const auto& tile : _gameModel->GetTileStates(MapId())) {
        const auto id = VotingHelper::GetTileId(tile->Coords);
        // A finished tile may still be waiting for its upload, and the server does not list it
        // then. It is shown as pending, with no timer or score.
        if (tile->IsTileCompleted() && std::ranges::count(items, id, &VoteItemStatus::id) == 0) {
            items.push_back({.id = id, .status = VoteItemStatusConstant::Pending});
        }
    }
    return items;
}

std::optional<VoteItemStatus> VotingService::GetItemStatus(const std::string& id) const {
    const auto items = GetItemsStatus();
    const auto found = std::ranges::find(items, id, &VoteItemStatus::id);
    return found != items.end() ? std::optional(*found) : std::nullopt;
}

VoteRewardPromise VotingService::GetPromisedRewards(const std::string& id) const {
    RequireActive();
    // Turns a missing promise into the empty one, so callers test IsEmpty.
    return _rewards->GetPromisedRewards(id).value_or(VoteRewardPromise::Empty());
}

std::optional<VotingBonus> VotingService::GetRealRewards(const std::string& id) const {
    RequireActive();
    return _rewards->GetRealRewards(id, net::BonusTypeId::Voting);
}

float VotingService::GetTileVoteScore(const std::string& id) const {
    // An unknown tile scores 0, the same as one without a score yet.
    return GetItemStatus(id).value_or(VoteItemStatus()).score;
}

DateTime VotingService::GetTilePendingDate(const std::string& id) const {
    return GetItemStatus(id).value_or(VoteItemStatus()).PendingDate;
}

int VotingService::GetItemRewardCountdown(const std::string& id) const {
    return frame::WholeSecondsUntil(GetTilePendingDate(id));
}

Reply<net::CollectUserBonusResponse> VotingService::CollectReward(std::int64_t bonusId, int tileId) {
    RequireActive();
    // Before the collection, because the report looks for a tile that is still READY, and the
    // refresh afterwards may change that.
    SendRewardAnalytics(tileId);
    const auto receipt = co_await _rewards->CollectReward(bonusId);
    if (_stopToken.stop_requested()) {
        // After a stop the receipt is withheld, although the collection itself may have gone
        // through.
        co_return nullptr;
    }
    co_await UpdateUserProgress();
    co_return receipt;
}

Task<bool> VotingService::ClaimReward(progress::UnansweredClaim claim, int tileId) {
    RequireActive();
    SendRewardAnalytics(tileId);
    const bool isPaid = co_await _claims->Claim(std::move(claim));
    if (_stopToken.stop_requested()) {
        // Unlike CollectReward, this still reports the outcome after a stop, and skips only the
        // refresh.
        co_return isPaid;
    }
    co_await UpdateUserProgress();
    co_return isPaid;
}

// Each tile is reported once, however often its collection has to be tried.
void VotingService::SendRewardAnalytics(int tileId) {
    const auto campaign = _campaigns->GetCampaign(NameOf(core::GameFeature::Homestead));
    if (!campaign || !campaign->AnalyticsCampaignIsActive()) {
        return;
    }
    using Reported = OrderedMap<std::string, std::vector<std::string>>;
    const auto key = CampaignId() + "_" + MapId();
    auto reported = _storage->GetData<Reported>(UserRewardsStorageKey)[key];
    const auto items = GetItemsStatus();
    // tileId is matched against x alone: tile 3 finds the item "3.0". Items already reported are
    // passed over.
    const auto tile = std::ranges::find_if(items, [&](const auto& item) {
        return item.status == VoteItemStatusConstant::Ready && item.TileCoord().x == tileId &&
               std::ranges::count(reported, item.id) == 0;
    });
    const auto reward = tile != items.end() ? GetRealRewards(tile->id) : std::nullopt;
    // Nothing is marked as reported while the bonus is not there, so a later try can still send
    // the report.
    if (!reward) {
        return;
    }
    auto report = ScoreReportOf(tile->stats.value_or(VoteItemStatusStats()));
    report.MissionId = _quest->AnalyticsMissionId(campaign->AnalyticsCampaignId(), tileId);
    VotingAnalyticsHelper::FillVotingReceivedExtraRewards(*reward, report.ExtraRewards, *this);
    _analytics->SendVotingScoreReceivedEvent(report);
    reported.push_back(tile->id);
    // The new map holds this key alone and takes the place of the stored one, so lists under other
    // keys are not kept.
    _storage->SetData(UserRewardsStorageKey, Reported{{key, reported}});
}

Task<std::optional<VoteItemStatus>> VotingService::SendToVoting(std::string mapId, progress::Coords2D tilePos,
                                                                VotingTileData tile, std::int64_t tilePrice) {
    RequireActive();
    const auto reply = co_await _uploads->SendToVoting(std::move(mapId), tilePos, std::move(tile), tilePrice);
    // Null covers a tile that has to wait as well as one the server already had, so nullopt does
    // not mean that the tile is lost.
    if (!reply) {
        co_return std::nullopt;
    }
    co_return VoteItemStatus{.id = reply->id, .timerSec = reply->timerSec, .status = reply->status};
}

Reply<VotingPairsResponse> VotingService::GetItemsForVoting() {
    RequireActive();
    // Read before the await and captured by value, so each attempt asks for the same amount even
    // if progress is replaced meanwhile.
    const int amount = _userProgress->voteRoundStats.votesGoal;
    co_return co_await _strategies->ReloginOrGiveUp([=, this] { return _api->GetItemsForVoting(CampaignId(), amount); },
                                                    _stopToken);
}

Reply<VoteResponse> VotingService::Vote(VotesDto votes) {
    if (!IsActive()) {
        co_return nullptr;
    }
    // The lambda refers to votes, which is safe to read on a second attempt because the parameter
    // lives in this coroutine until the await ends.
    co_return co_await _strategies->ReloginOrGiveUp([&] { return _api->Vote(CampaignId(), votes); });
}

void VotingService::InitTimer() {
    _timer->OnUpdate.RemoveAll(this);
    _timer->OnUpdate.Add(this, &VotingService::TimerServiceOnUpdate);
}

void VotingService::TimerServiceOnUpdate() {
    HandleCapTime();
    HandlePendingTime();
}

void VotingService::SetUpCapTime() {
    auto& stats = _userProgress->voteRoundStats;
    stats.CapTime = DateAfter(stats.coolDownTimer);
}

void VotingService::SetUpPendingTime() {
    for (auto& item : _userProgress->votablesProgress) {
        item.PendingDate = DateAfter(item.timerSec);
    }
}

// From the timers and not from the dates, so that a refresh which failed is tried again after as long a wait.
void VotingService::FindNearestVotingExpiration() {
    if (!_userProgress) {
        return;
    }
    // 0 stands for "none found". Timers of 0, 90 and 30 give 30, since items that are not waiting
    // are skipped.
    int nearest = 0;
    for (const auto& item : _userProgress->votablesProgress) {
        if (item.timerSec > 0 && (nearest == 0 || item.timerSec < nearest)) {
            nearest = item.timerSec;
        }
    }
    _nearestVotingExpiration = DateAfter(nearest);
}

// Once for each cool-down, even if no tick fell into its last second.
void VotingService::HandleCapTime() {
    if (!IsCapAchieved()) {
        return;
    }
    const auto end = _userProgress->voteRoundStats.CapTime;
    if (!end.IsUnset() && end != _handledCapTime && frame::WholeSecondsUntil(end) == 0) {
        // Marked before the refresh begins, so the next tick does not start another for the same
        // end.
        _handledCapTime = end;
        UpdateUserProgress();
    }
}

Task<> VotingService::HandlePendingTime() {
    if (_nearestVotingExpiration.IsUnset() || _nearestVotingExpiration >= DateTime::Now()) {
        co_return;
    }
    // Cleared before the await, or each tick would enter again while the request runs. The refresh
    // sets the next date from the timers.
    _nearestVotingExpiration = {};
    co_await UpdateUserProgress();
    // Before the reminder check, because a newly ready tile resets the count that the check reads.
    UpdateLastVotingCompletedTile();
    CheckVotingReminders();
}

const VoteItemStatus* VotingService::LastReadyTile() const {
    if (!_userProgress) {
        return nullptr;
    }
    const auto& items = _userProgress->votablesProgress;
    // Searches from the back, so of several ready tiles the one listed last wins.
    const auto found =
        std::ranges::find(items.rbegin(), items.rend(), VoteItemStatusConstant::Ready, &VoteItemStatus::status);
    // Points into _userProgress, so it must not be kept across an await, during which a refresh
    // may replace the progress.
    return found != items.rend() ? &*found : nullptr;
}

void VotingService::UpdateLastVotingCompletedTile() {
    if (const auto* tile = LastReadyTile()) {
        const auto record = VotingRecordOf(*_progress);
        // std::exchange stores the new id and returns the old one. The count goes back to 0 only
        // when the tile has changed.
        if (std::exchange(record->LastVotingCompletedTileId, tile->id) != tile->id) {
            record->WidgetShownTimes = 0;
        }
    }
}

void VotingService::CheckVotingReminders() {
    if (LastReadyTile() && VotingRecordOf(*_progress)->WidgetShownTimes < RemindWidgetShownMaximumTimes) {
        TileRewardIsReadyReminder();
    }
}

void VotingService::CountReminderShown() {
    // Saved at once, so that the limit on reminders also holds across restarts.
    ++VotingRecordOf(*_progress)->WidgetShownTimes;
    _progress->SaveProgress();
}

}  // namespace brim::voting
