/*
 * Connects the Halloween widget and the overview's banner to the campaign service and the pumpkin
 * model. The widget keeps a count of its own, which steps up with each Changed event and so can
 * trail the saved total, and it reports the finish once the campaign says the goal is achieved.
 * The banner reads progress and time from the service and follows its state changes.
 */
#include "liveops/halloween/halloween_controllers.h"

#include <string_view>

#include "core/show_map_event.h"
#include "core/timer_service.h"
#include "hud/audio/audio_manager.h"
#include "liveops/halloween/halloween_views.h"

namespace brim::liveops {
namespace {

// The breadcrumb of a tap on the banner, with the crash reporter's tag.
constexpr std::string_view BANNER_HALLOWEEN_CLICKED = "[Quillet] Halloween Banner was clicked.";

}  // namespace

Task<> HalloweenWidgetController::OpenPopup() {
    // On the campaign's own map the base class opens the popup; elsewhere the tap plays the entry
    // sound and asks for that map instead.
    if (_halloweenService->IsOnEligibleMap()) {
        co_await CampaignWidgetController::OpenPopup();
    } else {
        _audioManager->PlaySound(HalloweenAudioMap::ENTRY);
        DispatchBubblingEvent(core::ShowMapEvent(_campaign->GetGoFromCtaButtonMapId()));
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
    // One step for each Changed event, capped by the model. With 3 shown and 5 saved, two landings
    // show 4 and then 5, and a third would leave 5.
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
        Show();
    }
}

void HalloweenBannerController::Show() {
    const auto model = _halloweenService->CampaignModel();
    _halloweenBanner->SetProgress(model->ProgressValue(), model->GoalValue());
    _halloweenBanner->SetActive(true);
    ShowTime();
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

// The banner leads to the map only while pumpkins are to be found there, which can begin while the overview is open.
void HalloweenBannerController::OnCampaignStateChanged() {
    // Narrower than the service's InProgress(), which also covers PendingComplete: once the result
    // has been handled, the banner goes although the map stays open.
    if (_halloweenService->StateId() == CampaignState::InProgress) {
        Show();
    } else {
        _halloweenBanner->SetActive(false);
    }
}

void HalloweenBannerController::OnClicked() {
    Logger.Trace(BANNER_HALLOWEEN_CLICKED);
    // An empty map id leaves the tap with no sound and no map change.
    if (const auto mapId = _halloweenService->GetGoFromCtaButtonMapId(); !mapId.empty()) {
        _audioManager->PlaySound(HalloweenAudioMap::ENTRY);
        DispatchBubblingEvent(core::ShowMapEvent(mapId));
    }
}

}  // namespace brim::liveops
