#include "liveops/halloween/halloween_controllers.h"

#include "engine/time/timer.h"
#include "frame/logging/tracelog_constants.h"
#include "hud/audio/audio_manager.h"
#include "hud/rewardflight/reward_controllers.h"
#include "liveops/crm/crm_flow_controllers.h"
#include "liveops/halloween/halloween_tutorial_controllers.h"
#include "liveops/halloween/halloween_views.h"
#include "lobby/flow/show_map_event.h"
#include "startup/services/timer_service.h"
#include "tiles/views/tile_block_view.h"

namespace brim::liveops {

Task<> HalloweenWidgetController::OpenPopup() {
    if (_halloweenService->IsOnEligibleMap()) {
        co_await CampaignWidgetController::OpenPopup();
    } else {
        _audioManager->PlaySound(HalloweenAudioMap::ENTRY);
        DispatchBubblingEvent(lobby::ShowMapEvent(_campaign->GetGoFromCtaButtonMapId()));
    }
}

void HalloweenWidgetController::OnShown() {
    _pumpkinsModel->Changed.Add(this, &HalloweenWidgetController::OnPumpkinLanded);
}

void HalloweenWidgetController::OnStop() {
    _pumpkinsModel->Changed.RemoveAll(this);
    CampaignWidgetController::OnStop();
}

void HalloweenWidgetController::ShowProgress() {
    ShowPumpkins(_campaign->CampaignModel()->ProgressValue());
}

void HalloweenWidgetController::OnPumpkinLanded() {
    ShowPumpkins(std::min(_currentProgress + 1, _campaign->CampaignModel()->ProgressValue()));
    if (_campaign->IsGoalAchieved()) {
        _campaign->SendEvent(FinishCampaignEvent());
    }
}

void HalloweenWidgetController::ShowPumpkins(int count) {
    _currentProgress = count;
    _halloweenWidgetView->CanShowCounter = count > 0;
    ShowCount(count, _campaign->CampaignModel()->GoalValue());
}

void HalloweenBannerController::OnStart() {
    if (_halloweenService->IsActive()) {
        const auto model = _halloweenService->CampaignModel();
        _halloweenBanner->SetProgress(model->ProgressValue(), model->GoalValue());
        _halloweenBanner->SetActive(true);
        ShowTime();
    }
}

void HalloweenBannerController::OnStop() {
    _halloweenBanner->SetActive(false);
}

void HalloweenBannerController::AddEventHandlers() {
    _halloweenService->CampaignStateChanged.Add(this, &HalloweenBannerController::OnCampaignStateChanged);
    _halloweenBanner->Clicked.Add(this, &HalloweenBannerController::OnClicked);
    _timerService->OnUpdate.Add(this, &HalloweenBannerController::ShowTime);
}

void HalloweenBannerController::RemoveEventHandlers() {
    _halloweenService->CampaignStateChanged.RemoveAll(this);
    _halloweenBanner->Clicked.RemoveAll(this);
    _timerService->OnUpdate.RemoveAll(this);
}

void HalloweenBannerController::ShowTime() {
    _halloweenBanner->SetTimer(TimeSpan::FromSeconds(_halloweenService->SecondsLeft()));
}

void HalloweenBannerController::OnCampaignStateChanged() {
    if (_halloweenService->StateId() != CampaignState::InProgress) {
        _halloweenBanner->SetActive(false);
        _timerService->OnUpdate.RemoveAll(this);
    }
}

void HalloweenBannerController::OnClicked() {
    Logger.Trace(frame::TracelogConstants::BANNER_HALLOWEEN_CLICKED);
    if (const auto mapId = _halloweenService->GetGoFromCtaButtonMapId(); !mapId.empty()) {
        _audioManager->PlaySound(HalloweenAudioMap::ENTRY);
        DispatchBubblingEvent(lobby::ShowMapEvent(mapId));
    }
}

void HalloweenHandleStateTileController::OnStart() {
    if (_service->IsActive()) {
        _service->CampaignStateChanged.Add(this, &HalloweenHandleStateTileController::OnCampaignStateChanged);
    }
}

Task<> HalloweenHandleStateTileController::OnCampaignStateChanged() {
    if (_service->StateId() == CampaignState::Finished) {
        co_await CreateAndAddController<CrmCampaignHandleFinishStateController>(CrmCampaign(_service));
    }
}

void AddCrmDecorationsCurrencyController::SetArg(std::shared_ptr<tiles::TileBlockView> block) {
    _decorationId = block->Id;
    _startPosition = block->Owner().Position();
}

Task<> AddCrmDecorationsCurrencyController::Run() {
    if (_halloweenService->InProgress() && _halloweenService->IsDecorationCollectable(_decorationId)) {
        co_await CreateAndAddController<HalloweenTileTutorialController>();
        if (StopToken().stop_requested()) {
            co_return;
        }
        co_await CollectDecoration();
    }
    if (!StopToken().stop_requested()) {
        Complete();
    }
}

Task<> AddCrmDecorationsCurrencyController::CollectDecoration() {
    constexpr auto kPumpkins = progress::BrimfieldRewardTypes::CrmDecorations;
    const auto pumpkin = _atoBHelper->GetInitData(AMOUNT, kPumpkins, hud::MotionsPresetEnum::PumpkinPointPath);
    _audioManager->PlaySound(HalloweenAudioMap::PUMPKIN_FLYING);
    if (!_halloweenService->IsActive()) {
        co_await CreateAndAddController<hud::SilentApplyRewardController>(pumpkin);
        co_return;
    }
    const auto flight = CreateAndAddController<hud::MainAtoBRewardController>(pumpkin);
    DispatchDivingEvent(hud::LaunchAtoBRewardEvent(hud::AtoBHelper::GetLaunchData(_startPosition, kPumpkins)));
    co_await flight;
    co_await NextFrame();
}

}  // namespace brim::liveops
