#pragma once

#include <memory>
#include <stop_token>

#include "core/feature.h"
#include "core/game_feature.h"
#include "engine/async/task.h"
#include "engine/core/event.h"
#include "engine/time/date_time.h"

namespace brim::liveops {

// The phases of a timed campaign, in the order in which it lives through them.
enum class CampaignState { Init, Disabled, NotStarted, Intro, InProgress, Finished, PendingComplete, Completed };

constexpr auto EnumEntries(CampaignState) {
    using enum CampaignState;
    return std::to_array<EnumEntry>({{Init, "Init"},
                                     {Disabled, "Disabled"},
                                     {NotStarted, "NotStarted"},
                                     {Intro, "Intro"},
                                     {InProgress, "InProgress"},
                                     {Finished, "Finished"},
                                     {PendingComplete, "PendingComplete"},
                                     {Completed, "Completed"}});
}

// MOS is the maps overview screen.
enum class GameScreen { Unknown, MOS, Map, Tile, Tutorial, Gallery };
enum class PauseStateEventSource { TileBuilder, HomesteadTileBuilder };

constexpr auto EnumEntries(PauseStateEventSource) {
    using enum PauseStateEventSource;
    return std::to_array<EnumEntry>({{TileBuilder, "TileBuilder"}, {HomesteadTileBuilder, "HomesteadTileBuilder"}});
}

// What the game tells a campaign. A state ignores the events that it has no use for.
struct ICampaignStateEvent {
    virtual ~ICampaignStateEvent() = default;
};

// The result has been shown.
struct CompleteCampaignEvent : ICampaignStateEvent {
    explicit CompleteCampaignEvent(bool forceComplete) : ForceComplete(forceComplete) {}
    bool ForceComplete;  // The goal was not reached.
};

struct CompleteIntroStateEvent : ICampaignStateEvent {};

// Ends a running campaign now, and not on the next tick.
struct FinishCampaignEvent : ICampaignStateEvent {};

// A campaign never ends under a player who is colouring a tile.
struct PauseCampaignStateEvent : ICampaignStateEvent {
    explicit PauseCampaignStateEvent(PauseStateEventSource source) : Source(source) {}
    PauseStateEventSource Source;
};

struct ResumeCampaignStateEvent : ICampaignStateEvent {};

struct ScreenChangedCampaignEvent : ICampaignStateEvent {
    explicit ScreenChangedCampaignEvent(GameScreen screen) : Screen(screen) {}
    GameScreen Screen;
};

class ICampaignService : public virtual core::IFeature {
public:
    virtual core::GameFeature FeatureId() const = 0;
};

// One run of a campaign. The dates are local.
class ICampaignModel {
public:
    virtual ~ICampaignModel() = default;

    virtual int Id() const = 0;
    virtual DateTime StartDate() const = 0;
    virtual DateTime EndDate() const = 0;
};

class CampaignStateMachineBase;

// One visit to one phase. The state alone decides when the campaign moves on, and where to.
class ICampaignState {
public:
    virtual ~ICampaignState() = default;

    virtual CampaignState Id() const = 0;
    virtual bool IsCampaignActive() const = 0;
    virtual Task<CampaignState> NextState() const = 0;
    virtual void Activate(CampaignStateMachineBase& campaign, std::stop_token stopToken) = 0;

    // If the event ends the phase, the campaign is in its next one when this returns.
    virtual void SendEvent(const ICampaignStateEvent& event) = 0;
    virtual void Dispose() = 0;
};

class ICampaignStateMachine {
public:
    virtual ~ICampaignStateMachine() = default;

    Event<CampaignState> StateChanged;  // After the new state is activated; not for the first.
    Event<> Completed;

    virtual ICampaignService* Service() const = 0;

    // Null before Execute. Hold the result while calling into it: a state is replaced inside its own transition.
    virtual std::shared_ptr<ICampaignState> CurrentState() const = 0;
    virtual CampaignState StateId() const = 0;
    virtual bool IsActive() const = 0;
    virtual Task<> Execute(std::stop_token stopToken) = 0;
};

}  // namespace brim::liveops
