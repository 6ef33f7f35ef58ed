#pragma once

#include "engine/di/container.h"
#include "homestead/model/homestead_static_data.h"
#include "liveops/campaign/campaign_state_machine.h"

namespace brim::homestead {

// A state in which the campaign has a quest: the one that it waits for, runs or has finished.
class IHomesteadActiveCampaignState {
public:
    virtual ~IHomesteadActiveCampaignState() = default;

    virtual QuestPtr Quest() const = 0;
};

// Takes a quest from waiting for its start to being closed. Homestead has no intro phase, and no pending one.
class HomesteadCampaignStateMachine : public liveops::CampaignStateMachineBase {
public:
    explicit HomesteadCampaignStateMachine(Container& container) : _container(container) {}

private:
    std::shared_ptr<liveops::ICampaignState> CreateCampaign(liveops::CampaignState state) override;

    Container& _container;  // The states need the service, which does not exist yet when this is made.
};

}  // namespace brim::homestead
