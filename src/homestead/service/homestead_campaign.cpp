/*
 * Runs a Homestead quest through its phases, with one state object for each phase. The initial
 * state refuses the campaign if it cannot run, the waiting state picks a quest and watches the
 * clock and the player's stars, the running state watches for the end, and the finished state
 * holds until the ending is dealt with. Each state names its successor through SetNextState, and
 * CreateCampaign builds the object for a phase. The saved reward flag, reached through the
 * service, keeps a quest that has been closed from being played or ended again.
 */
#include "homestead/service/homestead_campaign.h"

#include "core/timer_service.h"
#include "homestead/service/homestead_service_contract.h"
#include "liveops/campaign/campaign_states.h"
#include "net/account/game_session.h"
#include "progress/models/resource_models.h"

namespace brim::homestead {
namespace {

using liveops::CampaignState;
using liveops::CampaignStateMachineBase;
using StaticData = std::shared_ptr<const HomesteadStaticData>;

class HomesteadInitCampaignState : public liveops::InitCampaignState {
public:
    HomesteadInitCampaignState(std::shared_ptr<net::GameSession> session, StaticData data)
        : _session(std::move(session)), _data(std::move(data)) {}

private:
    bool IsDisabledCondition() const override {
        // The later states look their quest up in this list and read its dates, so an empty list
        // has to disable the campaign here.
        return !_session->IsFeatureEnabled(core::GameFeature::Homestead) || _data->Quests.empty();
    }

    std::shared_ptr<net::GameSession> _session;
    StaticData _data;
};

// Waits for the quest's start, and for the player to have its stars.
class HomesteadNotStartedCampaignState : public liveops::NotStartedCampaignState, public IHomesteadActiveCampaignState {
public:
    HomesteadNotStartedCampaignState(std::shared_ptr<progress::IStarsModel> stars,
                                     std::shared_ptr<core::ITimerService> timer,
                                     std::shared_ptr<IHomesteadService> service, StaticData data)
        : _stars(std::move(stars)), _timer(std::move(timer)), _service(*service), _data(std::move(data)) {}

    QuestPtr Quest() const override { return _nextQuest; }
    // The timer holds a handler bound to this object, so it must be taken off before the state
    // goes away.
    void Dispose() override { _timer->OnUpdate.RemoveAll(this); }

    void Activate(CampaignStateMachineBase& campaign, std::stop_token stopToken) override {
        NotStartedCampaignState::Activate(campaign, stopToken);
        // Kept because OnTick takes no arguments and still has to notice a stop request.
        _stopToken = stopToken;
        const auto running = _data->GetQuest(Now());
        // A quest whose window is open now comes before one that is still to come.
        _nextQuest = running ? running : _data->GetNextQuest(Now());
        if (!_nextQuest) {
            _nextQuest = _data->GetLatestQuest(Now());  // For whoever hears of this state before it has passed.
            SetNextState(CampaignState::Finished);
        } else if (IsReady()) {
            // A quest that is ready at once moves on without listening to the timer.
            Start();
        } else {
            _timer->OnUpdate.Add(this, &HomesteadNotStartedCampaignState::OnTick);
        }
    }

private:
    // A quest that would begin with no more than this left is skipped.
    static constexpr int StartCampaignDaysToEndCondition = 1;

    bool IsReady() const {
        // Both conditions must hold: the date has come and the stars are enough. Exactly the
        // required number of stars is enough, and so is the exact start time.
        return Now() >= _nextQuest->StartDate &&
               _stars->StarsCollected() >= _nextQuest->StartCampaignStarsCountCondition;
    }
    // The flag is saved, so after a restart a quest whose reward was collected goes straight to
    // Completed instead of being played again.
    void Start() { SetNextState(_service.IsRewardCollected() ? CampaignState::Completed : CampaignState::InProgress); }

    void OnTick() {
        // On a tick the time left is tested before readiness. With exactly 24 hours left TotalDays
        // is 1, which is not more than 1, so the wait ends in Completed even if the stars have
        // just been reached.
        const bool hasRoom = (_nextQuest->EndDate - Now()).TotalDays() > StartCampaignDaysToEndCondition;
        if (_stopToken.stop_requested() || !hasRoom) {
            SetNextState(CampaignState::Completed);
        } else if (IsReady()) {
            Start();
        }
    }

    std::shared_ptr<progress::IStarsModel> _stars;
    std::shared_ptr<core::ITimerService> _timer;
    IHomesteadService& _service;  // It owns the machine, and so this state.
    StaticData _data;
    std::stop_token _stopToken;
    QuestPtr _nextQuest;
};

class HomesteadInProgressCampaignState : public liveops::InProgressCampaignState, public IHomesteadActiveCampaignState {
public:
    HomesteadInProgressCampaignState(std::shared_ptr<core::ITimerService> timer, StaticData data)
        : _timer(std::move(timer)), _data(std::move(data)) {}

    QuestPtr Quest() const override { return _activeQuest; }
    void Dispose() override { _timer->OnUpdate.RemoveAll(this); }

    void Activate(CampaignStateMachineBase& campaign, std::stop_token stopToken) override {
        InProgressCampaignState::Activate(campaign, stopToken);
        _stopToken = stopToken;
        // Looked up once and then held, so the end date tested on later ticks belongs to the same
        // quest throughout.
        _activeQuest = _data->GetLatestQuest(Now());
        _timer->OnUpdate.Add(this, &HomesteadInProgressCampaignState::OnTick);
    }

private:
    void OnTick() {
        // While Suspend returns true, neither the end date nor a stop request moves the campaign
        // on; both are looked at again on the next tick. The moment of EndDate itself still
        // belongs to the quest.
        if (!Suspend() && (Now() > _activeQuest->EndDate || _stopToken.stop_requested())) {
            SetNextState(CampaignState::Finished);
        }
    }

    std::shared_ptr<core::ITimerService> _timer;
    StaticData _data;
    std::stop_token _stopToken;
    QuestPtr _activeQuest;
};

// Waits for the ending to be shown, unless the player has nothing to be told.
class HomesteadFinishedCampaignState : public liveops::FinishedCampaignState, public IHomesteadActiveCampaignState {
public:
    HomesteadFinishedCampaignState(std::shared_ptr<IHomesteadService> service, StaticData data)
        : _service(*service), _data(std::move(data)) {}

    QuestPtr Quest() const override { return _prevQuest; }

    void Activate(CampaignStateMachineBase& campaign, std::stop_token stopToken) override {
        FinishedCampaignState::Activate(campaign, stopToken);
        _prevQuest = _data->GetLatestQuest(Now());
        // Reads the missions through the service, so saved progress must be in the models before
        // the machine runs. HomesteadService::TakeRecord sees to that.
        if (!_service.HasAnyMissionProgress() || _service.IsRewardCollected()) {
            SetNextState(CampaignState::Completed);
        }
    }

private:
    void CompleteState(bool isForced) override {
        // The flag is set just when no next state has been chosen, so a quest that Activate has
        // already sent to Completed is not marked here. Marking comes before the move because
        // SetRewardCollected throws when the campaign is not active.
        if (NextState().IsPending()) {
            _service.SetRewardCollected();
            SetNextState(CampaignState::Completed);
        }
        FinishedCampaignState::CompleteState(isForced);
    }

    // A plain reference, since a shared pointer would keep the service, its machine and this state
    // alive in a ring.
    IHomesteadService& _service;
    StaticData _data;
    QuestPtr _prevQuest;
};

}  // namespace

std::shared_ptr<liveops::ICampaignState> HomesteadCampaignStateMachine::CreateCampaign(CampaignState state) {
    switch (state) {
        // The container supplies the constructor arguments of Homestead's own states, while the
        // shared ones need none and are made directly.
        case CampaignState::Init: return _container.Instantiate<HomesteadInitCampaignState>();
        case CampaignState::Disabled: return std::make_shared<liveops::DisableCampaignState>();
        case CampaignState::NotStarted: return _container.Instantiate<HomesteadNotStartedCampaignState>();
        case CampaignState::InProgress: return _container.Instantiate<HomesteadInProgressCampaignState>();
        case CampaignState::Finished: return _container.Instantiate<HomesteadFinishedCampaignState>();
        case CampaignState::Completed: return std::make_shared<liveops::CompletedCampaignState>();
        // This branch returns no state, so RefuseUnservedPhase must not come back to the caller.
        default: RefuseUnservedPhase(state);
    }
}

}  // namespace brim::homestead
