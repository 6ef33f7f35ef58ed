/*
 * Decides which campaign popup is due, shows it and tells the campaign how it ended. The screen
 * controller loops over the campaigns' states and starts one child controller at a time. The
 * finish controller shows the win or the end popup and then sends the event that completes the
 * campaign. The loop picks by campaign state, so a popup that moves its campaign on also takes it
 * off the list.
 */
#include "liveops/crm/crm_flow_controllers.h"

#include "engine/core/scope_guard.h"
#include "engine/text/number_format.h"
#include "hud/popups/popup_turns.h"
#include "hud/rewardflight/reward_controllers.h"
#include "liveops/crm/crm_popup_controllers.h"
#include "progress/models/game_model.h"

namespace brim::liveops {

using progress::BrimfieldRewardTypes;

void CrmCampaignHandleStateController::AddEventHandlers() {
    // During the tutorial no state change is listened to; Run still looks once for a result that
    // is due.
    if (_gameModel->IsTutorialActive()) {
        return;
    }
    for (const auto& campaign : _crmFeatureServiceProvider->GetCrmCampaignServices()) {
        campaign->CampaignStateChanged.Add(this, &CrmCampaignHandleStateController::ShowWhatIsDue);
    }
}

void CrmCampaignHandleStateController::RemoveEventHandlers() {
    for (const auto& campaign : _crmFeatureServiceProvider->GetCrmCampaignServices()) {
        campaign->CampaignStateChanged.RemoveAll(this);
    }
}

Task<> CrmCampaignHandleStateController::Run() {
    co_await ShowWhatIsDue();
    for (const auto& campaign : _crmFeatureServiceProvider->GetCrmCampaignServices()) {
        if (campaign->IsActive() && !StopToken().stop_requested()) {
            campaign->SendEvent(ScreenChangedCampaignEvent(_screen));
        }
    }
}

// A change that comes while a popup is up is found by the next turn of the loop.
Task<> CrmCampaignHandleStateController::ShowWhatIsDue() {
    if (std::exchange(_isShowing, true)) {
        co_return;
    }
    // The flag is cleared on every way out, an exception too; left set, it would turn all later
    // calls away at the top.
    const ScopeGuard done([this] { _isShowing = false; });
    std::optional<hud::PopupTurns::Turn> turn;
    while (!StopToken().stop_requested()) {
        const auto finished = FirstIn(CampaignState::Finished);
        const auto starting = finished ? CrmCampaign() : FirstIn(CampaignState::Intro);
        // Each popup has to move its campaign out of the state it was found in, or the same
        // campaign would be picked again.
        if (!finished && !(starting && MayShowIntro())) {
            break;
        }
        if (!turn) {
            // Another popup may be up; what is due is looked at again once it has closed.
            co_await turn.emplace(StopToken()).Ready();
        } else if (finished) {
            co_await CreateAndAddController<CrmCampaignHandleFinishStateController>(finished);
        } else {
            co_await CreateAndAddController<CrmCampaignIntroController>(starting);
        }
    }
}

CrmCampaign CrmCampaignHandleStateController::FirstIn(CampaignState state) const {
    const auto& campaigns = _crmFeatureServiceProvider->GetCrmCampaignServices();
    const auto found = std::ranges::find(campaigns, state, &ICrmCampaignService::StateId);
    return found == campaigns.end() ? nullptr : *found;
}

bool CrmCampaignHandleStateController::MayShowIntro() const {
    return _screen != GameScreen::Tutorial && !_gameModel->IsTutorialActive();
}

Task<> CrmCampaignHandleFinishStateController::Run() {
    if (_campaignService->StateId() == CampaignState::Finished) {
        // Kept to tell whether this very result is still open. Holding the pointer keeps the state
        // object alive, so no later state can have its address.
        _finishedState = _campaignService->CurrentState();
        co_await (_campaignService->IsGoalAchieved() ? Win() : Lose());
    }
    Complete();
}

Task<> CrmCampaignHandleFinishStateController::Win() {
    const auto answer = co_await CreateAndAddController<CrmCampaignWinController>(_campaignService);
    // Leaves without paying or completing, so a result that is still open stays in Finished and
    // can be shown again.
    if (StopToken().stop_requested() || !answer.IsCompleted() || !IsResultStillOpen()) {
        co_return;
    }
    // No wait lies between the credit and the flag, so one write saves both. The credit goes first, because
    // completing may give the campaign a new model.
    std::vector<AnyTask> flights{Credit(BrimfieldRewardTypes::Coins), Credit(BrimfieldRewardTypes::Packs)};
    _campaignService->SendEvent(CompleteCampaignEvent(false));
    for (const auto type : {BrimfieldRewardTypes::Coins, BrimfieldRewardTypes::Packs}) {
        DispatchDivingEvent(
            hud::LaunchAtoBRewardEvent(hud::AtoBHelper::GetLaunchData(answer.Result().Point.Point, type)));
    }
    // Keeps the controller from completing until both credits are done.
    co_await WhenAll(std::move(flights));
}

Task<> CrmCampaignHandleFinishStateController::Lose() {
    // The popup's answer is not looked at, as nothing is paid here.
    co_await CreateAndAddController<CrmCampaignEndController>(_campaignService);
    if (IsResultStillOpen()) {
        _campaignService->SendEvent(CompleteCampaignEvent(true));
    }
}

AnyTask CrmCampaignHandleFinishStateController::Credit(BrimfieldRewardTypes type) {
    // Whole units are credited: 150.9 gives 150.
    const auto amount = TruncateToInt64(_campaignService->CampaignModel()->GetRewardAmount(type));
    return CreateAndAddController<hud::MainAtoBRewardController>(_atoBHelper->GetInitData(amount, type));
}

bool CrmCampaignHandleFinishStateController::IsResultStillOpen() const {
    return _campaignService->CurrentState() == _finishedState;
}

void CrmCampaignPauseController::Send(const ICampaignStateEvent& event) {
    // The campaign is fixed when the controller is built, and is null if none was active; pause
    // and resume thus go to the same one.
    if (_campaignService) {
        _campaignService->SendEvent(event);
    }
}

}  // namespace brim::liveops
