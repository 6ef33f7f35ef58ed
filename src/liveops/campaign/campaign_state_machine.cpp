/*
 * Runs a campaign as a loop: enter a state, wait for it to name the next, dispose it, enter that
 * one, until Completed or a stop.
 */
#include "liveops/campaign/campaign_state_machine.h"

#include <fmt/core.h>

namespace brim::liveops {

Task<> CampaignStateMachineBase::Execute(std::stop_token stopToken) {
    Enter(CampaignState::Init, stopToken);
    do {
        const auto next = co_await _state->NextState();
        _state->Dispose();
        // A stop is noticed only here, once the state has chosen; the next one is then not
        // entered, yet Completed is still raised.
        if (stopToken.stop_requested()) {
            break;
        }
        Enter(next, stopToken);
        TriggerStateChange(StateId());
    } while (!IsCampaignComplete(stopToken));
    Completed();
}

void CampaignStateMachineBase::SendEvent(const ICampaignStateEvent& event) {
    // The copy keeps the state alive if the event makes the machine replace it.
    if (const auto state = _state) {
        state->SendEvent(event);
    }
}

bool CampaignStateMachineBase::IsCampaignComplete(std::stop_token) {
    return StateId() == CampaignState::Completed;
}

void CampaignStateMachineBase::RefuseUnservedPhase(CampaignState state) {
    throw UnservedPhaseError(fmt::format("State '{0}' is not implemented!", NameOf(state)));
}

void CampaignStateMachineBase::Enter(CampaignState state, std::stop_token stopToken) {
    _state = CreateCampaign(state);
    _state->Activate(*this, std::move(stopToken));
}

}  // namespace brim::liveops
