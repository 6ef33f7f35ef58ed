/*
 * Holds the shared behaviour of the campaign phases, which subclasses complete with their own
 * conditions. The machine activates a state, passes events to it and waits on its one-shot result,
 * which SetNextState fills. Since the machine may dispose the state inside that call, SetNextState
 * comes last in the methods here.
 */
#include "liveops/campaign/campaign_states.h"

#include "core/timer_service.h"
#include "engine/core/type_name.h"

namespace brim::liveops {

void CampaignStateBase::Activate(CampaignStateMachineBase& campaign, std::stop_token) {
    SetCampaign(campaign);
    Logger().Debug("Activate state");
}

void CampaignStateBase::SetNextState(CampaignState state) {
    Logger().Debug(fmt::format("SetNextState : {0}", NameOf(state)));
    _nextStateTask.TrySetResult(state);
}

frame::Logger CampaignStateBase::Logger() const {
    // Takes the name from the object's real type, so a subclass logs under its own name.
    return frame::LogManager::GetLogger(SimpleName(typeid(*this)));
}

void InitCampaignState::Activate(CampaignStateMachineBase& campaign, std::stop_token stopToken) {
    CampaignStateBase::Activate(campaign, stopToken);
    SetNextState(IsDisabledCondition() ? CampaignState::Disabled : CampaignState::NotStarted);
}

void IntroCampaignState::Activate(CampaignStateMachineBase& campaign, std::stop_token stopToken) {
    ActiveCampaignState::Activate(campaign, stopToken);
    _stopToken = stopToken;
    _timerService->OnUpdate.Add(this, &IntroCampaignState::OnTick);
}

void IntroCampaignState::SendEvent(const ICampaignStateEvent& event) {
    if (dynamic_cast<const CompleteIntroStateEvent*>(&event)) {
        // Before SetNextState, so that a subclass does its work while this is still the current
        // state.
        CompleteState();
        SetNextState(CampaignState::InProgress);
    }
}

void IntroCampaignState::Dispose() {
    // Pairs with the Add in Activate; without it the timer would go on calling a state that has
    // been left.
    _timerService->OnUpdate.Remove(this, &IntroCampaignState::OnTick);
}

void IntroCampaignState::OnTick() {
    // A stop also has to choose a phase, because the machine is waiting for one; it then ends its
    // run without entering Finished.
    if (_stopToken.stop_requested() || IsFinishedCondition()) {
        SetNextState(CampaignState::Finished);
    }
}

// Pausing only sets a flag for subclasses to read. FinishCampaignEvent doesn't look at it and ends
// the phase even while suspended.
void InProgressCampaignState::SendEvent(const ICampaignStateEvent& event) {
    if (dynamic_cast<const PauseCampaignStateEvent*>(&event)) {
        _suspend = true;
    } else if (dynamic_cast<const ResumeCampaignStateEvent*>(&event)) {
        _suspend = false;
    } else if (dynamic_cast<const FinishCampaignEvent*>(&event)) {
        SetNextState(CampaignState::Finished);
    }
}

void FinishedCampaignState::SendEvent(const ICampaignStateEvent& event) {
    if (const auto* complete = dynamic_cast<const CompleteCampaignEvent*>(&event)) {
        CompleteState(complete->ForceComplete);
    }
}

// Only logs, so without an override the campaign stays in Finished.
void FinishedCampaignState::CompleteState(bool isForced) {
    Logger().Debug(fmt::format("Complete state. isForced: {0}", isForced ? "True" : "False"));
}

void PendingCompleteState::Activate(CampaignStateMachineBase& campaign, std::stop_token) {
    SetCampaign(campaign);
    SetNextState(CampaignState::Completed);
}

}  // namespace brim::liveops
