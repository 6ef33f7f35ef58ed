#pragma once

#include "frame/logging/logger.h"
#include "liveops/campaign/campaign_state_machine.h"

namespace brim::core {
class ITimerService;
}

namespace brim::liveops {

// What every state has: its machine, and the one-shot decision where to go next.
class CampaignStateBase : public Object, public ICampaignState {
public:
    Task<CampaignState> NextState() const final { return _nextStateTask.GetTask(); }
    void Activate(CampaignStateMachineBase& campaign, std::stop_token stopToken) override;
    void SendEvent(const ICampaignStateEvent&) override {}
    void Dispose() override {}

protected:
    // The first call wins. The machine disposes this state inside it, and the caller runs on.
    void SetNextState(CampaignState state);

    ICampaignStateMachine& Campaign() const { return *_campaign; }
    void SetCampaign(ICampaignStateMachine& campaign) { _campaign = &campaign; }
    frame::Logger Logger() const;

private:
    ICampaignStateMachine* _campaign = nullptr;
    TaskCompletionSource<CampaignState> _nextStateTask;
};

class ActiveCampaignState : public CampaignStateBase {
public:
    bool IsCampaignActive() const override { return true; }

protected:
    static DateTime Now() { return DateTime::Now(); }
};

class InitCampaignState : public CampaignStateBase {
public:
    CampaignState Id() const override { return CampaignState::Init; }
    bool IsCampaignActive() const override { return false; }
    void Activate(CampaignStateMachineBase& campaign, std::stop_token stopToken) override;

protected:
    virtual bool IsDisabledCondition() const = 0;
};

class DisableCampaignState final : public CampaignStateBase {
public:
    CampaignState Id() const override { return CampaignState::Disabled; }
    bool IsCampaignActive() const override { return false; }
};

class NotStartedCampaignState : public ActiveCampaignState {
public:
    CampaignState Id() const override { return CampaignState::NotStarted; }
};

// Waits for the intro popup to be answered, or for the campaign to end unseen.
class IntroCampaignState : public ActiveCampaignState {
public:
    explicit IntroCampaignState(std::shared_ptr<core::ITimerService> timerService)
        : _timerService(std::move(timerService)) {}

    CampaignState Id() const override { return CampaignState::Intro; }
    void Activate(CampaignStateMachineBase& campaign, std::stop_token stopToken) override;
    void SendEvent(const ICampaignStateEvent& event) override;
    void Dispose() override;

protected:
    virtual bool IsFinishedCondition() const { return false; }
    virtual void CompleteState() {}

private:
    void OnTick();

    const std::shared_ptr<core::ITimerService> _timerService;
    std::stop_token _stopToken;
};

// A subclass that watches the clock skips its checks while suspended.
class InProgressCampaignState : public ActiveCampaignState {
public:
    CampaignState Id() const override { return CampaignState::InProgress; }
    void SendEvent(const ICampaignStateEvent& event) override;

protected:
    bool Suspend() const { return _suspend; }

private:
    bool _suspend = false;
};

// Waits for the result to be shown. It is the subclass that leaves the phase.
class FinishedCampaignState : public ActiveCampaignState {
public:
    CampaignState Id() const override { return CampaignState::Finished; }
    void SendEvent(const ICampaignStateEvent& event) override;

protected:
    virtual void CompleteState(bool isForced);
};

// Passes straight on, unless a subclass has a reason to linger.
class PendingCompleteState : public ActiveCampaignState {
public:
    CampaignState Id() const override { return CampaignState::PendingComplete; }
    void Activate(CampaignStateMachineBase& campaign, std::stop_token stopToken) override;

protected:
    virtual void CompleteState(bool /*isForced*/) {}
};

class CompletedCampaignState : public CampaignStateBase {
public:
    CampaignState Id() const override { return CampaignState::Completed; }
    bool IsCampaignActive() const override { return false; }
};

}  // namespace brim::liveops
