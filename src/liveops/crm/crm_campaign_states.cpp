/*
 * Decides when a campaign passes from one phase to the next, from its saved flags, its window, the
 * clock and the player's stars. The waiting and running phases listen to the timer and may leave
 * on a tick; Dispose ends that listening. The finished phase moves on when CompleteState is
 * called. CreateCampaign builds the state object for each phase.
 */
#include "liveops/crm/crm_campaign_states.h"

#include "core/timer_service.h"
#include "net/account/game_session.h"
#include "progress/models/resource_models.h"

namespace brim::liveops {

using enum CampaignState;

bool CrmCampaignInitState::IsDisabledCondition() const {
    return !_gameSession->IsFeatureEnabled(Service().FeatureId());
}

void CrmCampaignNotStartedCampaignState::Activate(CampaignStateMachineBase& campaign, std::stop_token stopToken) {
    NotStartedCampaignState::Activate(campaign, stopToken);
    // Kept for OnTick, which the checks below may subscribe.
    _stopToken = stopToken;
    // The first check that decides ends the chain, so the order matters. Expiry has to come before
    // readiness: after the end the start date has passed too, and a player with enough stars would
    // otherwise enter the campaign.
    const bool decided = HandleCampaignCompleted() || HandleCampaignNotStarted() || HandleCampaignExpired() ||
                         HandleEndIsFar() || HandleCampaignIsReadyToStart();
    if (!decided) {
        WaitCampaign();
    }
}

void CrmCampaignNotStartedCampaignState::Dispose() {
    _timerService->OnUpdate.Remove(this, &CrmCampaignNotStartedCampaignState::OnTick);
}

bool CrmCampaignNotStartedCampaignState::HandleCampaignCompleted() {
    return LeaveIf(Service().IsIntroWasShown() && Service().IsRewardCollected(), Completed);
}

bool CrmCampaignNotStartedCampaignState::HandleCampaignNotStarted() {
    const bool isEarly = Now() < Model()->StartDate();
    if (isEarly) {
        // Returning true below stops the chain, so Activate doesn't subscribe a second time.
        WaitCampaign();
    }
    return isEarly;
}

bool CrmCampaignNotStartedCampaignState::HandleCampaignExpired() {
    // A player who saw the intro but has no result yet still goes to Finished after the end;
    // anyone else goes straight to Completed.
    const bool owesResult = Service().IsIntroWasShown() && !Service().IsRewardCollected();
    return LeaveIf(HasEnded(), owesResult ? Finished : Completed);
}

bool CrmCampaignNotStartedCampaignState::HandleEndIsFar() {
    // If the limit is 5 hours, exactly 5 hours left is already too late, while 5 hours and a
    // minute is not. A player who has seen the intro may still go on.
    const bool isLate = Model()->EndDate() - Now() <= TimeSpan::FromHours(StartCampaignHoursToEndCondition());
    return LeaveIf(isLate && !Service().IsIntroWasShown(), Completed);
}

bool CrmCampaignNotStartedCampaignState::HandleCampaignIsReadyToStart() {
    const bool isReady =
        Now() >= Model()->StartDate() && _starsModel->StarsCollected() >= Model()->StartCampaignStarCondition();
    // A campaign whose intro was seen earlier resumes without showing it again.
    return LeaveIf(isReady, Service().IsIntroWasShown() ? InProgress : Intro);
}

bool CrmCampaignNotStartedCampaignState::LeaveIf(bool condition, CampaignState next) {
    if (condition) {
        SetNextState(next);
    }
    return condition;
}

void CrmCampaignNotStartedCampaignState::WaitCampaign() {
    _timerService->OnUpdate.Add(this, &CrmCampaignNotStartedCampaignState::OnTick);
}

void CrmCampaignNotStartedCampaignState::OnTick() {
    // At most one of these sets the next phase in a tick. Lateness is checked before readiness, so
    // stars earned in the last hours don't start a campaign whose intro wasn't shown.
    if (!LeaveIf(_stopToken.stop_requested(), Completed) && !HandleEndIsFar()) {
        HandleCampaignIsReadyToStart();
    }
}

void CrmCampaignInProgressState::Activate(CampaignStateMachineBase& campaign, std::stop_token stopToken) {
    InProgressCampaignState::Activate(campaign, stopToken);
    _stopToken = stopToken;
    _timerService->OnUpdate.Add(this, &CrmCampaignInProgressState::OnTick);
}

void CrmCampaignInProgressState::Dispose() {
    _timerService->OnUpdate.Remove(this, &CrmCampaignInProgressState::OnTick);
}

void CrmCampaignInProgressState::OnTick() {
    // While Suspend returns true the phase holds, even past the end or after a win. Otherwise a
    // stop request leads to Finished, unlike in the waiting phase, where it leads to Completed.
    if (!Suspend() && (_stopToken.stop_requested() || HasEnded() || IsWon())) {
        SetNextState(Finished);
    }
}

void CrmCampaignFinishedCampaignState::CompleteState(bool isForced) {
    // Comes before the phase changes: it throws unless the campaign is active, and then the phase
    // stays as it was.
    Service().SetRewardCollected(isForced);
    SetNextState(PendingComplete);
    FinishedCampaignState::CompleteState(isForced);
}

std::shared_ptr<ICampaignState> CrmCampaignStateMachine::CreateCampaign(CampaignState state) {
    switch (state) {
        case Init: return std::make_shared<CrmCampaignInitState>(_gameSession);
        case Disabled: return std::make_shared<DisableCampaignState>();
        case NotStarted: return std::make_shared<CrmCampaignNotStartedCampaignState>(_starsModel, _timerService);
        case Intro: return std::make_shared<CrmCampaignIntroCampaignState>(_timerService);
        case InProgress: return std::make_shared<CrmCampaignInProgressState>(_timerService);
        case Finished: return std::make_shared<CrmCampaignFinishedCampaignState>();
        case PendingComplete: return std::make_shared<PendingCompleteState>();
        case CampaignState::Completed: return std::make_shared<CompletedCampaignState>();
    }
    // Reached for a value without a case above. This call must not come back, as nothing is
    // returned after it.
    RefuseUnservedPhase(state);
}

}  // namespace brim::liveops
