/*
 * Plays rounds of votes from loading the pairs to paying the gift. Run opens the first round, and
 * after that the TileChosen event carries the flow: PairViewOnTileChosen records the vote and
 * animates it, then FinishChoice leads to the next pair or to FinishVoteRound, which settles the
 * round and opens another. The view, the analytics and the next step share _pairData, the pair on
 * the screen, while _skip tells whether the current choice's animation was cut short. The player
 * may leave during a wait, so the steps test IsStopped before they go on.
 */
#include "voting/scene/voting_other_controller.h"

#include <utility>

#include "core/timer_service.h"
#include "engine/core/scope_guard.h"
#include "engine/resources/preload.h"
#include "engine/resources/resources.h"
#include "engine/time/timer.h"
#include "hud/views/loading_screen_contract.h"
#include "net/rpc/communication_pause.h"
#include "tiles/data/blocks_lib.h"
#include "voting/common/no_connection_controller.h"
#include "voting/core/voting_analytics.h"
#include "voting/core/voting_helper.h"
#include "voting/scene/vote_progress_bar_view.h"
#include "voting/scene/voting_other_tutorials.h"
#include "voting/scene/voting_prize_controller.h"

namespace brim::voting {
namespace {

// The two tiles are stored under the choice written as text, "1" for the top and "2" for the
// bottom. The result of Find is dereferenced at once, so a pair must hold both keys. The reference
// points into the pair and lasts no longer than it.
const VotableData& TileOf(const VotingPairData& pair, int choice) {
    return *Find(pair.votables, std::to_string(choice));
}

}  // namespace

VotingOtherController::VotingOtherController(
    std::shared_ptr<const tiles::BlocksLib> blocksLib, std::shared_ptr<core::ITimerService> timer,
    std::shared_ptr<IVotingService> voting, std::shared_ptr<IVotingOtherService> round,
    std::shared_ptr<IVotingOtherBackButton> backButton, std::shared_ptr<IVoteProgressBarView> progressBar,
    std::shared_ptr<IVotingOtherPairView> pairView, std::shared_ptr<IVotingAnalyticsService> analytics,
    std::shared_ptr<hud::ILoadingScreenView> loadingScreen, std::shared_ptr<IVotingOtherSkipButton> skipButton,
    std::shared_ptr<hud::IAudioManager> audio, std::shared_ptr<IVotingQuest> quest,
    std::shared_ptr<net::CommunicationPause> pause)
    : _blocksLib(std::move(blocksLib)),
      _timer(std::move(timer)),
      _voting(std::move(voting)),
      _round(std::move(round)),
      _backButton(std::move(backButton)),
      _progressBar(std::move(progressBar)),
      _pairView(std::move(pairView)),
      _analytics(std::move(analytics)),
      _loadingScreen(std::move(loadingScreen)),
      _skipButton(std::move(skipButton)),
      _audio(std::move(audio)),
      _quest(std::move(quest)),
      _pause(std::move(pause)) {}

void VotingOtherController::OnStop() {
    _backButton->SetActive(false);
    _pairView->SetActive(false);
}

void VotingOtherController::AddEventHandlers() {
    _pairView->TryAgainClicked.Add(this, [this] { Complete(); });
    _pairView->TileChosen.Add(this, [this](int choice) { FailOnError(PairViewOnTileChosen(choice)); });
    _backButton->Clicked.Add(this, [this] { Complete(); });
    _skipButton->Clicked.Add(this, &VotingOtherController::SkipButtonOnClicked);
    _timer->OnUpdate.Add(this, &VotingOtherController::ShowBarState);
    _round->ConnectionLostHandler = [this] { return ShowConnectionLostPopup(); };
    _round->ApiExceptionsHandler = [this] { return ShowOopsPopup(); };
}

void VotingOtherController::RemoveEventHandlers() {
    _pairView->TryAgainClicked.RemoveAll(this);
    _pairView->TileChosen.RemoveAll(this);
    _backButton->Clicked.RemoveAll(this);
    _skipButton->Clicked.RemoveAll(this);
    _timer->OnUpdate.RemoveAll(this);
    // Both handlers capture this, and the round service is shared, so they must not stay behind
    // when the controller goes.
    _round->ConnectionLostHandler = nullptr;
    _round->ApiExceptionsHandler = nullptr;
}

Task<> VotingOtherController::Run() {
    _backButton->SetActive(true);
    _pairView->SetActive(true);
    _pairView->SetIsButtonsEnabled(false);
    {
        _loadingScreen->SetActive(true);
        // The guards act on every way out of this block, the early return included. They run in
        // reverse order, so the allowance ends first and then the cover fades.
        const ScopeGuard uncover([this] { _loadingScreen->SetActiveAnimated(false); });
        _opening.emplace(_pause, net::CommunicationPause::kScreenAllowance);
        // ShowOopsPopup may have ended the allowance already, and resetting an empty optional does
        // nothing.
        const ScopeGuard endAllowance([this] { _opening.reset(); });
        if (!co_await OpenRound(true)) {
            co_return;
        }
    }
    // A restored round may have had its last vote cast on an earlier visit. It has no pair left to
    // judge, so it is settled first, and that opens the next round.
    if (_round->IsVotesFinished()) {
        co_await FinishVoteRound(true);
    } else {
        OpenPairScreen();
    }
    // Settling an old round may have left no pair to vote on.
    if (IsStopped() || !_round->IsPairsExist() || _round->IsVotesFinished()) {
        co_return;
    }
    _analytics->SendVotingStartEvent({_round->PairsAmount(), _round->VotesCount(), _triggeredBy});
    co_await CreateAndAddController<VotingOtherIntroTutorialController>();
    if (!IsStopped()) {
        co_await CreateAndAddController<VotingOtherSelectTutorialController>();
    }
}

// True when there is a round to play. Otherwise the screen says that there is none, or is on its way out.
Task<bool> VotingOtherController::OpenRound(bool tryRestore) {
    const auto code = co_await Refresh(tryRestore);
    if (IsStopped() || code == RefreshCode::Failed) {
        Complete();
        co_return false;
    }
    // ShowBarState returns early while there are no pairs, so timer updates leave this notice in
    // place.
    if (code == RefreshCode::NoContent) {
        _progressBar->SetState(VoteProgressBarState::NoContent);
        _pairView->ShowNoContent();
        _skipButton->SetActive(false);
        co_return false;
    }
    ShowBarState();
    // Sets the count without animation, so a new round does not slide down from the full bar of
    // the one before.
    _progressBar->UpdateProgress(_round->VotesCount(), _round->PairsAmount());
    // The pictures of the rounds before, which no pair on the screen draws any more, are let go of, or every
    // round would add its own to those kept. The next round's fill the memory they leave.
    resources::ForgetUnused();
    co_await PreloadPictures();
    co_return !IsStopped();
}

// The pictures of the whole round are decoded while the first pair is judged, so that no new pair waits for them. Only
// the pair showing keeps its full pictures: each pair to come makes its own sizes from the files again, beside the
// game, while the pair before it is judged. Finishes once the first pair's are decoded, so no frame waits for them.
Task<> VotingOtherController::PreloadPictures() const {
    std::vector<std::string> showing, toCome;
    const auto pairs = _round->PairsToCome();
    // The first pair is the one about to be shown. With five pairs, index 0 goes to showing and
    // indexes 1 to 4 go to toCome. Blocks that the library does not know, or that have no picture
    // path, are passed over.
    for (std::size_t index = 0; index < pairs.size(); ++index) {
        auto& paths = index == 0 ? showing : toCome;
        for (const auto& [choice, tile] : pairs[index].votables) {
            for (const auto& block : tile.data.TileBlocks) {
                const auto* data = _blocksLib->GetBlockData(block.BlockId);
                if (const auto path = data ? data->PicturePathAt(block.BlockImageIndex) : std::nullopt) {
                    paths.push_back(*path);
                }
            }
        }
    }
    // Both loads are started here, but only the first is handed back to be awaited. The paths are
    // moved into the calls, so neither load depends on this method's locals.
    auto shown = resources::PreloadedInBackground(std::move(showing));
    resources::PreloadInBackground(std::move(toCome), [](Texture& picture) { picture.LetGoOfPixels(); });
    return shown;
}

Task<VotingOtherController::RefreshCode> VotingOtherController::Refresh(bool tryRestore) {
    // A stop takes this branch too, but ShowOopsPopup then shows nothing.
    if (!co_await _voting->UpdateUserProgress() || IsStopped()) {
        co_await ShowOopsPopup();
        co_return RefreshCode::Failed;
    }
    // Failed is the answer unless the service calls onNoContent, which changes it to NoContent.
    // The callback holds a reference to this local, which stays alive while RefreshPairs is
    // awaited. If pairs are held, the value is not used.
    auto failure = RefreshCode::Failed;
    const auto onNoContent = [&failure] {
        failure = RefreshCode::NoContent;
        return CompletedTask();
    };
    const bool isHeld = co_await _round->RefreshPairs(onNoContent, tryRestore);
    co_return isHeld ? RefreshCode::Success : failure;
}

Task<> VotingOtherController::TryStartNextVoteRound(bool isRestore) {
    if (!co_await OpenRound(false)) {
        co_return;
    }
    // After a restored round no pair has been on the screen yet, so the first one is put up
    // directly. Otherwise the pair just judged has to leave before the new one appears.
    if (isRestore) {
        OpenPairScreen();
    } else {
        co_await ShowNextPair();
    }
}

Task<> VotingOtherController::FinishVoteRound(bool isRestore) {
    const auto rewards = co_await SendVotes(isRestore);
    if (IsStopped() || !rewards) {
        Complete();
        co_return;
    }
    // The pairs are cleared only after the votes got an answer. On the failing path above they are
    // left alone, so the same round can be sent again later.
    _round->ClearPairs();
    // An empty list is a settled round that pays nothing: it skips the report and the prize screen
    // but still leads to the next round. A missing list means failure and has returned above.
    if (!rewards->empty()) {
        VotingRewardAnalyticsData report;
        VotingAnalyticsHelper::FillVoteOtherRewards(report, *rewards, *_voting);
        _analytics->SendVotingRewardEvent(report);
        co_await CreateAndAddController<VotingPrizeController>(VotingPrizeControllerData{*rewards});
    }
    if (!IsStopped()) {
        co_await TryStartNextVoteRound(isRestore);
    }
}

// Gives what the round pays, or nothing if it has to be sent again. A restored round that the server no longer knows
// got through before the game was closed, so its promise is kept.
Task<std::optional<std::vector<VotingOtherRewardData>>> VotingOtherController::SendVotes(bool isRestore) {
    const auto promise = _round->Rewards();
    bool keepsPromise = false;
    // The callback separates two cases without a reply. For a restored round it stays quiet and
    // marks the promise as kept, so the promised rewards are returned. For a round just played it
    // shows the popup, and the result is empty.
    const auto reply = co_await _round->SendVotes([&, this] {
        keepsPromise = isRestore;
        return isRestore ? CompletedTask() : ShowOopsPopup();
    });
    // A reply that names no rewards also pays what was promised. A reply with an empty list is
    // taken at its word.
    if (reply) {
        co_return reply->rewards.value_or(promise);
    }
    co_return keepsPromise ? std::optional(promise) : std::nullopt;
}

Task<> VotingOtherController::ShowOopsPopup() {
    // The popup waits on the player, and not on the server.
    _opening.reset();
    if (!IsStopped()) {
        // The cover is dropped at once, without a fade, because the popup needs the player's
        // answer.
        _loadingScreen->SetActive(false);
        co_await CreateAndAddController<NoConnectionController>();
    }
}

Task<bool> VotingOtherController::ShowConnectionLostPopup() {
    co_await ShowOopsPopup();
    co_return false;
}

// Runs when a round opens and again on each timer update, which keeps the countdown moving and
// changes the bar when the wait is over.
void VotingOtherController::ShowBarState() {
    if (!_round->IsPairsExist()) {
        return;
    }
    if (_round->IsWithoutProgress()) {
        _progressBar->SetPendingTimer(_voting->CapTime());
    }
    using enum VoteProgressBarState;
    _progressBar->SetState(_round->PairsAmount() == 0 ? NoContent : _round->IsWithoutProgress() ? Pending : Progress);
}

void VotingOtherController::OpenPairScreen() {
    // The order matters: FillTileViews empties _comingPair, and EnablePair fills it for the pair
    // after. The other way round, the blocks just looked up would be thrown away.
    FillTileViews();
    EnablePair();
}

// While the player judges a pair, the pictures of the choice and of the next pair are made beside the game.
void VotingOtherController::EnablePair() {
    _pairView->SetIsButtonsEnabled(true);
    if (IsStopped() || !_round->IsPairsExist()) {
        return;
    }
    const auto pairs = _round->PairsToCome();
    // The pair being judged is still first in the list, so the next one is at index 1.
    if (pairs.size() > 1) {
        _comingPair = {pairs[1].id, GenerateVotingTileViewData(TileOf(pairs[1], kTopTile).data),
                       GenerateVotingTileViewData(TileOf(pairs[1], kBottomTile).data)};
        // The lists are copied into the call, so _comingPair still has them when FillTileViews
        // moves them to the tiles.
        _pairView->PrepareDrawing(_comingPair->Top, _comingPair->Bottom);
    } else {
        _comingPair.reset();
        _pairView->PrepareDrawing({}, {});
    }
}

void VotingOtherController::FillTileViews() {
    // Kept as a copy, because SendVotingStepEnd reads the judged pair after AddVote has changed
    // the round.
    _pairData = _round->CurrentPair();
    const auto& top = TileOf(_pairData, kTopTile);
    const auto& bottom = TileOf(_pairData, kBottomTile);
    // The blocks of a pair made ready while the one before it was judged are not looked up again.
    if (auto coming = std::exchange(_comingPair, std::nullopt); coming && coming->Id == _pairData.id) {
        _pairView->FillTopTile(std::move(coming->Top), top.score);
        _pairView->FillBottomTile(std::move(coming->Bottom), bottom.score);
        return;
    }
    _pairView->FillTopTile(GenerateVotingTileViewData(top.data), top.score);
    _pairView->FillBottomTile(GenerateVotingTileViewData(bottom.data), bottom.score);
}

VotedBlocks VotingOtherController::GenerateVotingTileViewData(const VotingTileData& tile) const {
    VotedBlocks blocks;
    for (const auto& [cell, offset, blockId, imageIndex] : tile.TileBlocks) {
        if (const auto* block = _blocksLib->GetBlockData(blockId)) {
            // Rows count downwards in the data and upwards in the view, and offsets come in
            // pixels. Cell (2, 3, 0) with an offset of 50 across becomes cell (2, -3, 0) with an
            // offset of 0.5.
            blocks.push_back({{cell.x, -cell.y, cell.z}, offset / PixelsPerUnit, block->GetSpriteAt(imageIndex)});
        } else {
            Logger.Warn(fmt::format("Can't find block with id : {0}", blockId));
        }
    }
    return blocks;
}

Task<> VotingOtherController::PairViewOnTileChosen(int choice) {
    // Comes first, so that a second tap cannot vote again during the animation. EnablePair turns
    // the buttons on for the next pair.
    _pairView->SetIsButtonsEnabled(false);
    // Linked to the controller's own token, so leaving the screen ends the animation just as a
    // skip does. A new source also makes IsSkipped false again after a skipped vote.
    _skip.reset(new LinkedStopSource{StopToken()});
    // The vote is added before the report and the test for the last vote, so both see the round
    // with this vote in it.
    _round->AddVote(_pairData.id, choice);
    SendVotingStepEnd(choice);
    _skipButton->SetActive(!_round->IsVotesFinished());
    co_await ShowChoiceAnimation(choice, _skip->Token());
    if (!IsStopped()) {
        // Puts the bar at its final value even if a skip left out its animation or stopped it
        // halfway.
        _progressBar->UpdateProgress(_round->VotesCount(), _round->PairsAmount());
        co_await FinishChoice();
    }
}

Task<> VotingOtherController::ShowChoiceAnimation(int choice, std::stop_token skip) {
    // A vote cast during the wait for the next gift earns nothing, so its heart does not fly and
    // the bar does not move. The answer is read once, so that both go by the same one.
    const bool counts = !_round->IsWithoutProgress();
    co_await _pairView->ShowPairChoiceAnim(choice, _progressBar->BoxWorldPosition(), skip, counts);
    if (counts && !skip.stop_requested()) {
        _audio->PlaySound(VoteAudioMap::GiftGlow);
        co_await _progressBar->UpdateProgressAnimated(_round->VotesCount(), _round->PairsAmount(), skip);
    }
    if (!skip.stop_requested()) {
        co_await Delay(PairShowDuration);
    }
}

Task<> VotingOtherController::FinishChoice() {
    if (_round->IsVotesFinished()) {
        return FinishVoteRound(false);
    }
    // During the wait, votes go on pair by pair. Once the time left reaches zero, the next choice
    // loads a round instead of showing the next pair.
    const bool hasCooledDown = _round->IsWithoutProgress() && _voting->CapTime() == TimeSpan();
    return hasCooledDown ? TryStartNextVoteRound(false) : ShowNextPair();
}

Task<> VotingOtherController::ShowNextPair() {
    // After a skip the pair is hidden already, so there is nothing to fly out.
    if (!IsSkipped()) {
        _audio->PlaySound(VoteAudioMap::TransVote);
        co_await _pairView->ShowPairFlyOutAnim();
    }
    if (IsStopped()) {
        co_return;
    }
    // The tiles are hidden before they are filled, so the new blocks are not seen until they
    // appear. This also brings back a pair that has flown out.
    _pairView->ShowHidedPair();
    _skipButton->SetActive(false);
    FillTileViews();
    co_await _pairView->ShowPairAppearanceAnim(StopToken());
    EnablePair();
}

void VotingOtherController::SkipButtonOnClicked() {
    // There is no source before the first vote, and a second click on the same vote changes
    // nothing.
    if (_skip && !IsSkipped()) {
        _pairView->ShowHidedPair();
        _skip->RequestStop();
    }
}

void VotingOtherController::SendVotingStepEnd(int choice) const {
    const auto playerOf = [](const VotableData& tile) { return tile.isFake ? "FAKE" : std::to_string(tile.userId); };
    const auto missionOf = [this](const VotableData& tile) {
        const int mission = VotingHelper::GetCoordByItemId(tile.localId).x;
        // A tile without a local id reports an empty mission; otherwise a mission of 5 gives the
        // campaign id followed by ".5".
        return tile.localId.empty() ? "" : fmt::format("{0}.{1}", _quest->AnalyticsCampaignId(), mission);
    };
    const bool isTop = choice == kTopTile;
    const auto& winner = TileOf(_pairData, choice);
    const auto& loser = TileOf(_pairData, isTop ? kBottomTile : kTopTile);
    // A goal of 0 marks a vote cast while votes earn no progress.
    const int goal = _round->IsWithoutProgress() ? 0 : _round->PairsAmount();
    _analytics->SendVotingEndEvent({{goal, _round->VotesCount(), _triggeredBy},
                                    {.WinUDID = playerOf(winner),
                                     .WinMission = missionOf(winner),
                                     .WinScore = winner.score,
                                     .WinLocation = isTop ? "Up" : "Down",
                                     .LoseUDID = playerOf(loser),
                                     .LoseMission = missionOf(loser),
                                     .LoseScore = loser.score,
                                     .LoseLocation = isTop ? "Down" : "Up"}});
}

}  // namespace brim::voting
