/*
 * Pays out Style My Tile rewards and shows them. The tile, owed and progress controllers find out
 * what is due, record it in the progress model and pass the rewards to SmtRewardController. That
 * one creates a flight for each reward, waits for the popup, and launches the flights from the
 * positions that the popup reports. The record comes before the popup, so a stop while the popup
 * is open leaves it in place. A coroutine that finds its stop token set returns without calling
 * Complete.
 */
#include "liveops/stylemytile/smt_reward_controllers.h"

#include "engine/core/scope_guard.h"
#include "engine/time/timer.h"
#include "hud/popups/popup_turns.h"
#include "hud/rewardflight/reward_controllers.h"
#include "libs/core/task_utils.h"
#include "liveops/stylemytile/smt_views.h"
#include "lobby/tutorial/tutorial_tip_hand.h"

namespace brim::liveops {

namespace {

constexpr auto kPopupName = "StyleMyTileProgressionReward";
constexpr auto kFlightInterval = TimeSpan::FromMilliseconds(300);

}  // namespace

void SmtRewardPopupController::OnStart() {
    // The lines are kept because FillAdditionalFields later asks them for their positions.
    for (const auto& reward : _data.Rewards) {
        _rewardItems.push_back(Popup->AddNewItem(reward));
    }
    PopupController::OnStart();

    // Texts are optional: a type without an entry leaves the title and the description untouched.
    const auto texts = std::ranges::find(*_rewardPopupTexts, _data.Type, &SmtRewardPopupTexts::Type);
    if (texts != _rewardPopupTexts->end()) {
        Popup->SetTitle(texts->Title);
        Popup->SetDescription(texts->Description);
    }
    Popup->SetActiveCloseButton(false);
}

void SmtRewardPopupController::OnStop() {
    Popup->CleanContainer();
    _rewardItems.clear();
    PopupController::OnStop();
}

void SmtRewardPopupController::FillAdditionalFields(SmtRewardPopupResult& result) {
    // Has to run before OnStop, which cleans the container and drops these lines.
    for (const auto& item : _rewardItems) {
        result.Items.emplace_back(item->Reward(), item->IconPosition());
    }
}

void SmtRewardPopupController::SendOpenedPopupEvent() {
    _analyticsService->SendPopupOpenedEvent(kPopupName, true);
}

void SmtRewardPopupController::SendClosedPopupEvent() {
    services::PopupProperties extra;
    auto& amounts = extra["ExtraReward"];
    for (const auto& reward : _data.Rewards) {
        amounts[std::string(NameOf(reward.type))] = reward.amount;
    }
    _analyticsService->SendPopupClosedEvent(kPopupName, IsResultSubmitted(), extra);
}

Task<> SmtRewardController::Run() {
    if (!_styleMyTileService->IsActive()) {
        Complete();
        co_return;
    }

    // Created before the first co_await of this coroutine. That is what lets the caller's record
    // and the credit fall into one write, so no wait may be added above this loop. The tasks are
    // collected here and awaited only at the end, because the launch events are sent after the
    // popup.
    std::vector<AnyTask> flights;
    for (const auto& reward : _data.Rewards) {
        flights.push_back(CreateAndAddController<hud::MainAtoBRewardController>(
            _atoBHelper->GetInitData(reward.amount, reward.type)));
    }

    const auto popup = co_await CreateAndAddController<SmtRewardPopupController>(_data);
    // A stop or a cancelled popup launches nothing. Result() is read only past this check.
    if (StopToken().stop_requested() || popup.IsCancelled()) {
        co_return;
    }

    // The exchange yields true for the first item alone, so only later ones wait. Three rewards
    // launch about 0, 300 and 600 milliseconds after the first.
    for (bool isFirst = true; const auto& [reward, start] : popup.Result().Items) {
        if (!std::exchange(isFirst, false)) {
            co_await Delay(kFlightInterval);
        }
        if (StopToken().stop_requested()) {
            co_return;
        }
        DispatchDivingEvent(hud::LaunchAtoBRewardEvent(hud::AtoBHelper::GetLaunchData(start, reward.type)));
    }
    // A caller that awaits this controller goes on only when the flights have ended, which keeps
    // the popups of several payouts apart.
    co_await WhenAll(std::move(flights));
    Complete();
}

Task<> SmtTileRewardController::Run() {
    // Empty for an inactive feature or a tile the service does not know. Run then completes
    // without blocking the screen.
    const auto tile = _styleMyTileService->IsActive()
                          ? _styleMyTileService->GetTile(_tileState->Coords, _tileState->MapId)
                          : std::nullopt;
    if (tile) {
        co_await WaitForCelebration();
        if (StopToken().stop_requested()) {
            co_return;
        }
        // Taken and credited without a wait in between, so that one write holds both.
        if (_smtProgressModel->TakeTileReward({_tileState->MapId, _tileState->Coords})) {
            // Reached only when TakeTileReward returned true, so a prize that could not be taken
            // is not shown or credited.
            co_await CreateAndAddController<SmtRewardController>(
                SmtRewardPopupData{SmtRewardPopupType::Tile, tile->reward});
        }
    }
    Complete();
}

Task<> SmtOwedTileRewardController::Run() {
    if (!_styleMyTileService->IsActive() || _smtProgressModel->GetOwedTileRewards().empty()) {
        Complete();
        co_return;
    }
    // A local of the coroutine, so this one turn spans the whole loop below.
    hud::PopupTurns::Turn turn(StopToken());
    co_await turn.Ready();
    for (const auto& owed : _smtProgressModel->GetOwedTileRewards()) {
        if (StopToken().stop_requested()) {
            co_return;
        }
        const auto tile = _styleMyTileService->GetTile(owed.Coords, owed.MapId);
        // Taking comes first in the condition on purpose: an owed prize whose tile the service no
        // longer knows is still taken, without a popup. With the operands swapped it would stay
        // owed and come up again on the next visit.
        if (_smtProgressModel->TakeTileReward(owed) && tile) {
            co_await CreateAndAddController<SmtRewardController>(
                SmtRewardPopupData{SmtRewardPopupType::Tile, tile->reward});
        }
    }
    Complete();
}

Task<> SmtTileRewardController::WaitForCelebration() {
    _screenBlocker->BlockEverything();
    // Runs on leaving the scope, so the screen is unblocked after an exception from the wait as
    // well as after a normal end.
    const ScopeGuard unblock([this] { _screenBlocker->SetBlockerOff(); });
    _screenBlocker->TutorialHand().SetTipActive(false);
    co_await libs::TaskUtils::WrapAnimationWithTimer([this] { return _tileProgressView->AnimationResult(); },
                                                     MaxDelayBeforeRewardPopup);
}

Task<> SmtProgressRewardController::Run() {
    const auto map = _styleMyTileService->IsActive() ? _styleMyTileService->GetNearestUncompletedMap() : std::nullopt;
    if (!map) {
        Complete();
        co_return;
    }
    // The gifts wait for whatever else the map shows as it opens.
    std::optional<hud::PopupTurns::Turn> turn;
    // No turn is requested when no gift is due. The optional lives outside this block so that the
    // turn lasts through the loop below.
    if (!_styleMyTileService->GetAvailableProgressGifts().empty()) {
        co_await turn.emplace(StopToken()).Ready();
        if (StopToken().stop_requested()) {
            co_return;
        }
    }

    for (const auto& gift : _styleMyTileService->GetAvailableProgressGifts()) {
        // Counted and credited without a wait in between, so that one write holds both.
        _smtProgressModel->IncreaseCollectedGifts(map->MapId, true);
        using enum SmtRewardPopupType;
        // Read after the increase, so the count already includes this gift: the first gives 1 and
        // FirstProgressGift, the second gives 2 and SecondProgressGift.
        const auto type = _styleMyTileService->GetCollectedGifts() == 1 ? FirstProgressGift : SecondProgressGift;
        co_await CreateAndAddController<SmtRewardController>(SmtRewardPopupData{type, gift.reward});
        if (StopToken().stop_requested()) {
            co_return;
        }
    }
    Complete();
}

}  // namespace brim::liveops
