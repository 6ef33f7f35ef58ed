#include "liveops/vododezeru/vodod_ezeru_v2_widget_controller.h"

#include "engine/core/scope_guard.h"
#include "hud/popups/popup_turns.h"
#include "hud/rewardflight/reward_controllers.h"
#include "liveops/crm/crm_flow_controllers.h"
#include "liveops/vododezeru/vodod_ezeru_v2_win_chase_controller.h"
#include "progress/models/resource_models.h"

namespace brim::liveops {

using enum progress::BrimfieldRewardTypes;

VododEzeruV2WidgetController::VododEzeruV2WidgetController(
    std::shared_ptr<IVododEzeruV2Service> service, Widgets widgets, std::shared_ptr<core::ITimerService> timerService,
    std::shared_ptr<IVododEzeruV2WidgetView> view, std::shared_ptr<progress::IStarsModel> starsModel,
    std::shared_ptr<hud::IAudioManager> audioManager, std::shared_ptr<hud::AtoBHelper> atoBHelper)
    : StarsWidgetController(service, widgets, std::move(timerService), std::move(starsModel)),
      _vododEzeruService(service),
      _vododEzeruWidgetView(std::move(view)),
      _audioManager(std::move(audioManager)),
      _aToBHelper(std::move(atoBHelper)) {}

void VododEzeruV2WidgetController::OnShown() {
    StarsWidgetController::OnShown();
    _starsModel->StarsChanged.Add(this, [this] { _audioManager->PlaySound(VododEzeruV2AudioMap::STAR_APPEAR); });
    _vododEzeruService->ChaseRewardCollected.Add(this, &VododEzeruV2WidgetController::ShowProgress);
    _vododEzeruWidgetView->StarAnimationFinished.Add(this, &VododEzeruV2WidgetController::CatchUp);
    CatchUp();
}

void VododEzeruV2WidgetController::OnStop() {
    _starsModel->StarsChanged.RemoveAll(this);
    _vododEzeruService->ChaseRewardCollected.RemoveAll(this);
    _vododEzeruWidgetView->StarAnimationFinished.RemoveAll(this);
    StarsWidgetController::OnStop();
}

// A filled chase stays on the bar until its chest is taken.
void VododEzeruV2WidgetController::ShowProgress() {
    const auto current = _vododEzeruService->CurrentChase();
    const auto shown = _vododEzeruService->DueChase().value_or(current);
    ShowCount(shown.Progress, shown.Goal);
    _vododEzeruWidgetView->SetChaseIndex(current.Index);
}

void VododEzeruV2WidgetController::OnStarsLanded(int amount) {
    StarsWidgetController::OnStarsLanded(amount);
    _audioManager->PlaySound(VododEzeruV2AudioMap::FLYING_STAR);
}

// Stars that land while a popup is up are found by the next turn of the loop.
Task<> VododEzeruV2WidgetController::CatchUp() {
    ShowProgress();
    if (std::exchange(_isCollectingReward, true)) {
        co_return;
    }
    const ScopeGuard done([this] { _isCollectingReward = false; });
    std::optional<hud::PopupTurns::Turn> turn;
    while (const auto chase = _vododEzeruService->DueChase()) {
        if (!turn) {
            // A chest waits for whatever else the map shows as it opens, and is looked at again after.
            co_await turn.emplace(StopToken()).Ready();
            if (StopToken().stop_requested()) {
                co_return;
            }
        } else if (!co_await OfferChest(*chase)) {
            co_return;
        }
    }
    if (!_campaign->IsGoalAchieved()) {
        co_return;
    }
    _campaign->SendEvent(FinishCampaignEvent());
    // The map shows every campaign's result by itself.
    if (IsOnTileScreen()) {
        co_await CreateAndAddController<CrmCampaignHandleFinishStateController>(_campaign);
    }
}

// Answers whether to go on.
Task<bool> VododEzeruV2WidgetController::OfferChest(Chase chase) {
    const auto answer = co_await CreateAndAddController<VododEzeruV2WinChaseController>(_vododEzeruService);
    if (StopToken().stop_requested() || !answer.IsCompleted()) {
        co_return false;
    }
    // No wait lies between the credit and the flag, so one write saves both.
    std::vector<AnyTask> flights;
    for (const auto& [type, amount] : {std::pair(Coins, chase.Coins), std::pair(Packs, chase.Packs)}) {
        flights.push_back(
            CreateAndAddController<hud::MainAtoBRewardController>(_aToBHelper->GetInitData(amount, type)));
        DispatchDivingEvent(
            hud::LaunchAtoBRewardEvent(hud::AtoBHelper::GetLaunchData(answer.Result().Point.Point, type)));
    }
    _vododEzeruService->CollectChase(chase.Index);
    co_await WhenAll(std::move(flights));
    co_return !StopToken().stop_requested();
}

}  // namespace brim::liveops
