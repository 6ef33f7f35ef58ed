/*
 * Fills the mission briefing with its reward and the rares it asks for, reports the goal, and then
 * runs a first-time lesson on top. Run drives all of it: the rare count comes first, because both
 * the screen and the analytics event need it, and a missing quest or cost ends the run before
 * either. The lesson is a child controller whose result decides whether the briefing submits
 * itself. It completes at once when it is stored as seen or the whole tutorial is completed.
 */
#include "homestead/tile/mission_popup_controller.h"

#include <fmt/format.h>

#include "engine/resources/resources.h"
#include "homestead/model/homestead_models_contract.h"
#include "homestead/service/homestead_analytics.h"
#include "homestead/service/homestead_service_contract.h"
#include "hud/widgets/anywhere_click.h"
#include "lobby/tutorial/tutorial_pointer.h"

namespace brim::homestead {
namespace {

constexpr auto TutorialStepPrefKey = "HomesteadTrailTutorial_MissionPopup";

}  // namespace

// The base class is initialised before the members, so it gets a copy of analytics; moving it
// there would leave _homesteadAnalytics null.
HomesteadMissionPopupController::HomesteadMissionPopupController(std::shared_ptr<hud::IAudioManager> audio,
                                                                 std::shared_ptr<IHomesteadAnalyticsService> analytics,
                                                                 std::shared_ptr<IHomesteadMissionPopupView> popup,
                                                                 std::shared_ptr<IHomesteadService> homesteadService,
                                                                 std::shared_ptr<IHomesteadEconomicModel> economy,
                                                                 std::shared_ptr<IHomesteadCurrencyModel> tokens)
    : PopupController(std::move(audio), analytics, std::move(popup)),
      _homesteadAnalytics(analytics),
      _homesteadService(std::move(homesteadService)),
      _economy(std::move(economy)),
      _tokens(std::move(tokens)) {}

std::string HomesteadMissionPopupController::TriggeredBy() const {
    return _homesteadService->IsTutorialCompleted() ? "" : HomesteadConstants::TriggeredByHomesteadStartTutorialMission;
}

Task<> HomesteadMissionPopupController::Run() {
    PopupController::OnStart();
    const auto quest = _homesteadService->GetQuest();
    if (!quest) {
        Logger.Error("Homestead Quest is not active");
        co_return;
    }
    double raresNeeded = 0;
    try {
        raresNeeded = _economy->GetHomesteadRareBlockCostByMissionId(quest->Id, _missionId).RareNeeded;
    } catch (const ArgumentOutOfRangeException&) {
        Logger.Error(
            fmt::format("Homestead Quest economic for quest {0} and mission {1} is not valid", quest->Id, _missionId));
        co_return;
    }
    ShowMission(raresNeeded);
    ReportGoal(raresNeeded);
    const auto lesson = co_await CreateAndAddController<HomesteadMissionPopupTutorialController>();
    // The controller may have been stopped during the await, so the token is checked before the
    // result is used. A skipped lesson gives IsOpenTile false and leaves the button to the player.
    if (!StopToken().stop_requested() && lesson.IsCompleted() && lesson.Result().IsOpenTile) {
        PopupOnSubmitButtonClicked();
    }
}

void HomesteadMissionPopupController::ShowMission(double raresNeeded) {
    // A multiplier of 1 gives the undoubled amounts; the description tells what doubles them.
    const auto reward = _homesteadService->GetMissionRewardData(_missionId, 1);
    Popup->SetTitle(reward.Title);
    Popup->SetIcon(resources::LoadSprite(reward.MissionIcon));
    Popup->SetDescriptionValues(raresNeeded);
    Popup->SetPacksReward(reward.PackAmount);
    Popup->SetCoinsReward(reward.CoinsAmount);
    // Passes on just whether there are free cards, so the slot keeps its mystery card picture.
    Popup->SetActiveFreeItem(!reward.FreeCardIds.empty());
}

void HomesteadMissionPopupController::ReportGoal(double raresNeeded) {
    _homesteadAnalytics->SendHomesteadGoalEvent({
        .MissionId = HomesteadAnalyticsHelper::GetMissionId(_homesteadService->AnalyticsCampaignId(), _missionId),
        .CampaignTimer = static_cast<double>(_homesteadService->SecondsLeft()),
        .HomesteadTokensBalance = _tokens->Amount(),
        .MissionGoal = {{"Rare", raresNeeded}},
    });
}

void HomesteadMissionPopupTutorialController::OnStart() {
    if (_storage->GetData<bool>(TutorialStepPrefKey) || _homesteadService->IsTutorialCompleted()) {
        Complete(HomesteadMissionPopupTutorialResult(false));
        return;
    }
    CreateAndStart<hud::AnywhereClickHandlerController>();
    CreateAndStart<lobby::TutorialPointerController>(lobby::PointerTarget(Shared(&_popup->TutorialPlaceholder())));
}

// Runs on the skipped path too, and when the lesson is stopped before a press, so it is not shown
// again in those cases either.
void HomesteadMissionPopupTutorialController::OnStop() {
    _storage->SetData(TutorialStepPrefKey, true);
}

// A press completes the lesson with true, which makes the waiting Run submit the popup. Other
// events are reported as unhandled.
bool HomesteadMissionPopupTutorialController::HandleEvent(const frame::ControllerEvent& event) {
    if (!event.Is<hud::AnywhereClickEvent>()) {
        return false;
    }
    Complete(HomesteadMissionPopupTutorialResult(true));
    return true;
}

}  // namespace brim::homestead
