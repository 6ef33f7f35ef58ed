/*
 * Decides which quest popup greets the player at launch, and fills each popup from the service.
 * The start controller tries the teaser, then the last chance, then the quest popup, and turns the
 * answer into whether to enter the mode. A flag kept for the run, set when the quest popup stops
 * after being shown, holds back a second showing at launch.
 */
#include "homestead/hud/quest_popup_controllers.h"

#include "engine/core/per_run.h"

namespace brim::homestead {
namespace {

// The quest is presented once a launch: the banner may have done so before the launch's own popups come.
struct QuestPresentation {
    bool IsAnswered = false;
};

// Returns a reference, so the same call serves to read the flag and to set it.
bool& IsQuestAnswered() {
    return PerRun<QuestPresentation>().IsAnswered;
}

}  // namespace

void HomesteadCRMPopupController::OnStart() {
    if (!_service->InProgress()) {
        Complete(hud::PopupControllerResult(false));
        return;
    }
    // Set only past the early exit, so a popup that never opened does not count as an answer in
    // OnStop.
    _isShown = true;
    HomesteadCountdownPopupController::OnStart();
    CloseWhenTheQuestEnds();
    Popup->SetProgress(_service->CompletedTilesCount(), _service->GoalTilesCount());
}

void HomesteadCRMPopupController::OnStop() {
    _service->SetCampaignIntroWasShown(true);
    if (_isShown) {
        IsQuestAnswered() = true;
    }
    HomesteadCountdownPopupController::OnStop();
}

void HomesteadTeaserPopupController::OnStart() {
    // Must come before the base OnStart, which draws the clock at once and reads this date through
    // TimeLeft.
    _startDate = _service->GetQuest()->StartDate;
    HomesteadCountdownPopupController::OnStart();
    _service->SetTeaserShownDate(DateTime::Now().Date());
}

void HomesteadLastChancePopupController::OnStart() {
    // Set first for the same reason: the first drawing of the clock needs it.
    _endDate = _service->GetQuest()->EndDate;
    HomesteadCountdownPopupController::OnStart();
    CloseWhenTheQuestEnds();
    Popup->SetProgress(_service->CompletedTilesCount(), _service->GoalTilesCount());
}

void HomesteadIntroPopupController::OnStart() {
    _service->InProgress() ? PopupController::OnStart() : Complete(hud::PopupControllerResult(false));
}

Task<> HomesteadStartGamePopupController::Run() {
    frame::OperationResult<hud::PopupControllerResult> answer;
    if (_service->IsActive()) {
        if (IsTeaserDue()) {
            // The teaser's answer is dropped, so submitting it does not lead into the mode.
            co_await CreateAndAddController<HomesteadTeaserPopupController>();
        } else if (IsLastChance()) {
            answer = co_await CreateAndAddController<HomesteadLastChancePopupController>();
        } else if (!IsQuestAnswered()) {
            answer = co_await CreateAndAddController<HomesteadCRMPopupController>();
        }
    }
    Complete(frame::BoolControllerResult(!StopToken().stop_requested() && answer.IsCompleted() &&
                                         answer.Result().Submitted));
}

bool HomesteadStartGamePopupController::IsTeaserDue() const {
    const auto quest = _service->GetQuest();
    const auto today = DateTime::Now().Date();
    return _stars->StarsCollected() >= quest->StartCampaignStarsCountCondition &&
           _service->CampaignState()->Id() == liveops::CampaignState::NotStarted &&
           (quest->StartDate.Date() - today).Days() < _settings->TeaserDaysCount &&
           today != _service->TeaserShownDate().Date();
}

bool HomesteadStartGamePopupController::IsLastChance() const {
    return _service->InProgress() &&
           (_service->GetQuest()->EndDate - DateTime::Now()).TotalDays() < _settings->LastChanceDaysCount;
}

}  // namespace brim::homestead
