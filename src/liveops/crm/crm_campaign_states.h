#pragma once

#include "liveops/campaign/campaign_states.h"
#include "liveops/crm/crm_campaign_contract.h"

namespace brim::progress {
class IStarsModel;
}
namespace brim::net {
class GameSession;
}

namespace brim::liveops {

// A state that knows its machine's service to be a CRM campaign.
template <class TState>
class CrmState : public TState {
public:
    using TState::TState;

protected:
    ICrmCampaignService& Service() const { return dynamic_cast<ICrmCampaignService&>(*this->Campaign().Service()); }
    std::shared_ptr<ICrmCampaignModel> Model() const { return Service().CampaignModel(); }
    bool HasEnded() const { return DateTime::Now() > Model()->EndDate(); }
};

class CrmCampaignInitState final : public CrmState<InitCampaignState> {
public:
    explicit CrmCampaignInitState(std::shared_ptr<net::GameSession> gameSession)
        : _gameSession(std::move(gameSession)) {}

private:
    bool IsDisabledCondition() const override;

    const std::shared_ptr<net::GameSession> _gameSession;
};

// Picks up where the saved flags say, or waits for the start date and for enough stars.
class CrmCampaignNotStartedCampaignState : public CrmState<NotStartedCampaignState> {
public:
    CrmCampaignNotStartedCampaignState(std::shared_ptr<progress::IStarsModel> starsModel,
                                       std::shared_ptr<core::ITimerService> timerService)
        : _starsModel(std::move(starsModel)), _timerService(std::move(timerService)) {}

    bool IsCampaignActive() const override { return false; }
    void Activate(CampaignStateMachineBase& campaign, std::stop_token stopToken) override;
    void Dispose() override;

protected:
    // A player who has not seen the intro is not invited this close to the end.
    virtual int StartCampaignHoursToEndCondition() const {
        return CrmCampaignConstants::START_CAMPAIGN_HOURS_TO_END_CONDITION;
    }

    // Each Handle… answers whether it has decided.
    virtual bool HandleCampaignCompleted();

private:
    bool HandleCampaignNotStarted();
    bool HandleCampaignExpired();
    bool HandleEndIsFar();
    bool HandleCampaignIsReadyToStart();
    bool LeaveIf(bool condition, CampaignState next);
    void WaitCampaign();
    void OnTick();

    const std::shared_ptr<progress::IStarsModel> _starsModel;
    const std::shared_ptr<core::ITimerService> _timerService;
    std::stop_token _stopToken;
};

class CrmCampaignIntroCampaignState final : public CrmState<IntroCampaignState> {
public:
    using CrmState::CrmState;

private:
    bool IsFinishedCondition() const override { return HasEnded(); }
    void CompleteState() override { Service().SetIntroWasShown(); }
};

// Ends the campaign on the first tick after its goal is reached or its time is up.
class CrmCampaignInProgressState : public CrmState<InProgressCampaignState> {
public:
    explicit CrmCampaignInProgressState(std::shared_ptr<core::ITimerService> timerService)
        : _timerService(std::move(timerService)) {}

    void Activate(CampaignStateMachineBase& campaign, std::stop_token stopToken) override;
    void Dispose() override;

protected:
    virtual bool IsWon() const { return Service().IsGoalAchieved(); }

private:
    void OnTick();

    const std::shared_ptr<core::ITimerService> _timerService;
    std::stop_token _stopToken;
};

class CrmCampaignFinishedCampaignState final : public CrmState<FinishedCampaignState> {
private:
    void CompleteState(bool isForced) override;
};

// Serves every phase with the usual state. A campaign that differs overrides CreateCampaign for those phases.
class CrmCampaignStateMachine : public CampaignStateMachineBase {
public:
    CrmCampaignStateMachine(std::shared_ptr<net::GameSession> gameSession,
                            std::shared_ptr<progress::IStarsModel> starsModel,
                            std::shared_ptr<core::ITimerService> timerService)
        : _gameSession(std::move(gameSession)),
          _starsModel(std::move(starsModel)),
          _timerService(std::move(timerService)) {}

protected:
    std::shared_ptr<ICampaignState> CreateCampaign(CampaignState state) override;

    const std::shared_ptr<net::GameSession> _gameSession;
    const std::shared_ptr<progress::IStarsModel> _starsModel;
    const std::shared_ptr<core::ITimerService> _timerService;
};

}  // namespace brim::liveops
