/*
 * Carries a quest to its end, by time or by its grand chest. When time is up, CheckFinish waits
 * its turn among the popups, lets the voting or default ending play, then completes the campaign
 * and asks for the mode to close. For the grand chest, the win controller credits the prize, shows
 * the popup and flies the reward from the point it reports.
 */
#include "homestead/hud/finish_controllers.h"

#include "homestead/homestead_events.h"
#include "homestead/vote/voting_finish_controllers.h"
#include "hud/popups/popup_turns.h"

namespace brim::homestead {

// The end may have come before this controller did.
void HomesteadHandleFinishController::OnStart() {
    CampaignStateController::OnStart();
    if (_service->IsActive()) {
        CheckFinish();
    }
}

Task<> HomesteadHandleFinishController::CheckFinish() {
    if (_service->CampaignState()->Id() != liveops::CampaignState::Finished) {
        co_return;
    }
    // Lives until the coroutine returns, so it spans the ending's own popups.
    const hud::PopupTurns::Turn turn(StopToken());
    co_await turn.Ready();
    // While another popup was up, the end may have been dealt with already, by this controller or another.
    if (StopToken().stop_requested() || _service->CampaignState()->Id() != liveops::CampaignState::Finished) {
        co_return;
    }
    const auto behaviour = _service->IsVotingEnabled()
                               ? CreateAndAddController<homestead::HomesteadVotingFinishBehaviourController>()
                               : CreateAndAddController<HomesteadDefaultFinishBehaviourController>();
    const auto ending = co_await behaviour;
    // An ending that was cut short leaves the campaign uncompleted, so a later check can show it
    // again.
    if (!StopToken().stop_requested() && ending.IsCompleted() && ending.Result().Submitted) {
        Logger.Info("Complete Campaign.");
        _service->CampaignState()->SendEvent(liveops::CompleteCampaignEvent(false));
        DispatchBubblingEvent(HomesteadCloseEvent());
    }
}

Task<> HomesteadDefaultFinishBehaviourController::Run() {
    if (!_service->IsAllMissionsCompleted()) {
        co_await CreateAndAddController<HomesteadFailedFinishPopupController>();
    }
    // True with or without the failure popup, so that CheckFinish completes the campaign in both
    // cases.
    Complete(HomesteadFinishBehaviourResult(true));
}

Task<> HomesteadWinFinishController::Run() {
    using enum progress::BrimfieldRewardTypes;
    // There is no fallback here: the quest must have a reward.
    const auto chest = _service->GetQuest()->QuestReward().value();
    const GrandRewardDto reward{chest.PackAmount, _missions->GetQuestGrandPrizeCoins(), chest.Stars};
    _missions->CompletedChest(_grandChestMissionId);
    // Credited before the popup, so an interrupted claim costs the player the flight but not the
    // prize.
    Credit({{Coins, reward.Coins}, {Packs, reward.Packs}, {Stars, reward.Stars}});

    const auto claim = co_await CreateAndAddController<HomesteadWinFinishPopupController>(reward);
    if (!StopToken().stop_requested() && claim.IsCompleted() && claim.Result().Submitted) {
        co_await FlyFrom(claim.Result().Point.Point);
    }
    Complete();
}

void HomesteadWinFinishPopupController::OnStart() {
    PopupController::OnStart();
    Popup->SetViewAudioManager(_audioManager);
    Popup->SetPacksReward(_reward.Packs);
    Popup->SetCoinsReward(static_cast<double>(_reward.Coins));
    Popup->SetStarsReward(_reward.Stars);
}

}  // namespace brim::homestead
