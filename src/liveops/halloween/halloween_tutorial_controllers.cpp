/*
 * Shows a card once for each tutorial key, lifts it and the widget out of the mask, and waits for
 * a tap or a timeout. OnStart either completes at once or hands over to Show, and both the tap and
 * the timeout end in CompleteStep, which stores the key before completing. OnStop hides the card
 * again. The map variant puts an eligibility check and the goal text in front of the shared start.
 */
#include "liveops/halloween/halloween_tutorial_controllers.h"

#include "engine/time/timer.h"
#include "frame/local_storage.h"
#include "hud/widgets/anywhere_click.h"
#include "liveops/halloween/halloween_contract.h"
#include "liveops/halloween/halloween_views.h"
#include "lobby/tutorial/tutorial_masking_area.h"

namespace brim::liveops {
namespace {

constexpr auto kTapDelay = TimeSpan::FromMilliseconds(100);  // The tap that brought the card must not dismiss it.
// Counted from the moment the card appears: Show waits 100 ms, then the remaining 6900 ms.
constexpr auto kTimeout = TimeSpan::FromSeconds(7);

}  // namespace

HalloweenTutorialController::HalloweenTutorialController(std::string tutorialStepPrefKey,
                                                         std::shared_ptr<frame::ILocalStorage> localStorage,
                                                         std::shared_ptr<IHighlightable> card,
                                                         std::shared_ptr<IHalloweenWidgetView> widgetView)
    : _tutorialStepPrefKey(std::move(tutorialStepPrefKey)),
      _localStorage(std::move(localStorage)),
      _card(std::move(card)),
      _halloweenWidgetView(std::move(widgetView)) {}

void HalloweenTutorialController::OnStart() {
    // One slide can colour several pumpkins, of which only the first brings the card.
    if (_localStorage->GetData<bool>(_tutorialStepPrefKey) || _card->GetHighlightTransform()->ActiveSelf()) {
        Complete();
    } else {
        FailOnError(Show());
    }
}

Task<> HalloweenTutorialController::Show() {
    // Lets OnStop hide only a card that this instance put up. An instance that completes at once
    // because the card is already active must leave it on for the one that showed it.
    _isShown = true;
    _card->SetActive(true);
    CreateAndStart<lobby::TutorialMaskingAreaController>(_card->GetHighlightTransform());
    CreateAndStart<lobby::TutorialMaskingAreaController>(_halloweenWidgetView->GetHighlightTransform());

    co_await Delay(kTapDelay, StopToken());
    // The wait also ends when the controller is stopped, and the click handler must not be started
    // then.
    if (StopToken().stop_requested()) {
        co_return;
    }
    CreateAndStart<hud::AnywhereClickHandlerController>();

    co_await Delay(kTimeout - kTapDelay, StopToken());
    // A stop during the wait leaves the key unwritten, so the step does not count as seen.
    if (!StopToken().stop_requested()) {
        CompleteStep();
    }
}

void HalloweenTutorialController::OnStop() {
    if (_isShown) {
        _card->SetActive(false);
    }
}

bool HalloweenTutorialController::HandleEvent(const frame::ControllerEvent& event) {
    if (event.As<hud::AnywhereClickEvent>()) {
        CompleteStep();
    }
    return false;
}

void HalloweenTutorialController::CompleteStep() {
    _localStorage->SetData(_tutorialStepPrefKey, true);
    Complete();
}

// The view is copied into the base, not moved, because the member initialised after the base still
// needs it.
HalloweenMapTutorialController::HalloweenMapTutorialController(std::shared_ptr<frame::ILocalStorage> localStorage,
                                                               std::shared_ptr<IHalloweenService> service,
                                                               std::shared_ptr<IHalloweenMapTutorialView> view,
                                                               std::shared_ptr<IHalloweenWidgetView> widgetView)
    : HalloweenTutorialController("HalloweenTutorial_Map", std::move(localStorage), view, std::move(widgetView)),
      _halloweenService(std::move(service)),
      _halloweenMapTutorialView(view) {}

void HalloweenMapTutorialController::OnStart() {
    // Completes without writing the key, so a visit to another map does not use up the step.
    if (!_halloweenService->IsOnEligibleMap()) {
        Complete();
        return;
    }
    // The goal has to be in the text before the shared start, which may show the card straight
    // away.
    _halloweenMapTutorialView->SetGoal(_halloweenService->CampaignModel()->GoalValue());
    HalloweenTutorialController::OnStart();
}

HalloweenTileTutorialController::HalloweenTileTutorialController(std::shared_ptr<frame::ILocalStorage> localStorage,
                                                                 std::shared_ptr<IHalloweenTileTutorialView> view,
                                                                 std::shared_ptr<IHalloweenWidgetView> widgetView)
    : HalloweenTutorialController("HalloweenTutorial_Tile", std::move(localStorage), std::move(view),
                                  std::move(widgetView)) {}

}  // namespace brim::liveops
