#pragma once

#include "engine/core/error_details.h"
#include "liveops/campaign/campaign_contract.h"

namespace brim::liveops {

// A machine was asked for a phase that none of its states leads to, which is a fault in that machine.
struct UnservedPhaseError : NotImplementedException {
    using NotImplementedException::NotImplementedException;
};

// Steps a campaign from phase to phase. A campaign's own machine only says which state serves which phase.
class CampaignStateMachineBase : public Object, public ICampaignStateMachine {
public:
    ICampaignService* Service() const override { return _service; }
    std::shared_ptr<ICampaignState> CurrentState() const override { return _state; }
    CampaignState StateId() const override { return _state ? _state->Id() : CampaignState::Init; }
    bool IsActive() const override { return _state && _state->IsCampaignActive(); }
    Task<> Execute(std::stop_token stopToken) override;

    // The service owns the machine.
    void LinkService(ICampaignService& service) { _service = &service; }

    // Hands the event to the current state, if there is one yet.
    void SendEvent(const ICampaignStateEvent& event);

protected:
    virtual bool IsCampaignComplete(std::stop_token stopToken);

    // A new object for every visit.
    virtual std::shared_ptr<ICampaignState> CreateCampaign(CampaignState state) = 0;

    // A machine serves only the phases that its own states lead to (Homestead's has no intro and no pending
    // completion), so being asked for another is a fault in the machine, and ends its run with this error.
    [[noreturn]] static void RefuseUnservedPhase(CampaignState state);

    void Enter(CampaignState state, std::stop_token stopToken);
    void TriggerStateChange(CampaignState state) { StateChanged(state); }

private:
    ICampaignService* _service = nullptr;
    std::shared_ptr<ICampaignState> _state;
};

}  // namespace brim::liveops
