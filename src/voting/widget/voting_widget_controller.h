/*
 * Declares the view contract of the voting button and the two controllers that work on it. The
 * main controller gets its settings through SetArg and talks to the view through the interface
 * alone, so the concrete view can change without it. The tutorial controller shares that view and
 * listens to the same Clicked event, so one tap reaches both.
 */
#pragma once

#include "engine/scene/scene_object.h"
#include "engine/time/time_span.h"
#include "frame/controllers/controller.h"
#include "frame/local_storage.h"
#include "frame/view.h"
#include "voting/core/voting_quest.h"

namespace brim::progress {
class IGameModel;
}
namespace brim::core {
class ITimerService;
}

namespace brim::voting {

class IVotingOtherService;
class IVotingService;

class IVotingWidgetView : public virtual frame::IView {
public:
    virtual ui::Node& RootTransform() const = 0;
    virtual ui::Node& TutorialPointerTransform() const = 0;
    virtual void SetProgressText(std::string text) = 0;
    virtual void SetProgressTimer(TimeSpan left) = 0;
    virtual void SetActiveTimer(bool isActive) = 0;
    virtual void SetActiveProgress(bool isActive) = 0;

    // Raised by the view; both controllers add their handlers with themselves as the key and
    // remove them by it.
    Event<> Clicked;
};

// The defaults give a widget without a tutorial that reports the current map when tapped.
struct VotingWidgetData {
    bool ActivateTutorial = false;
    // A function and not a flag, because it is called at each tap and its answer may change while
    // the widget is up. The default keeps it callable when the creator sets nothing.
    std::function<bool()> IsMapsOverviewScreenEnabled = [] { return false; };
};

// The door to voting on other players' tiles. It shows how far the round has got, or how long the cool-down lasts.
class VotingWidgetController final : public frame::ControllerBase,
                                     public frame::IControllerArgsProvider<VotingWidgetData> {
public:
    VotingWidgetController(std::shared_ptr<IVotingWidgetView> view, std::shared_ptr<core::ITimerService> timer,
                           std::shared_ptr<IVotingService> voting, std::shared_ptr<IVotingQuest> quest,
                           std::shared_ptr<IVotingOtherService> round, std::shared_ptr<progress::IGameModel> gameModel);

    // Has to run before OnStart, which reads ActivateTutorial once; setting that flag later has no
    // effect.
    void SetArg(VotingWidgetData data) override { _data = std::move(data); }

private:
    void OnStart() override;
    // Undoes the SetActive(true) of OnStart, and does no harm if OnStart returned early.
    void OnStop() override { _view->SetActive(false); }
    void AddEventHandlers() override;
    void RemoveEventHandlers() override;
    void OnTick();
    void ShowProgress();
    void OnClicked();

    const std::shared_ptr<IVotingWidgetView> _view;
    const std::shared_ptr<core::ITimerService> _timer;
    const std::shared_ptr<IVotingService> _voting;
    const std::shared_ptr<IVotingQuest> _quest;
    const std::shared_ptr<IVotingOtherService> _round;
    const std::shared_ptr<progress::IGameModel> _gameModel;
    VotingWidgetData _data;
};

// Points at the widget until it has been tapped once.
class VotingWidgetTutorialController final : public frame::ControllerWithUnitResult {
public:
    // The name under which the tap is stored. Changing it would forget earlier taps and show the
    // pointer again.
    static constexpr const char* StepPrefKey = "VotingOtherTutorial_VotingWidget";

    VotingWidgetTutorialController(std::shared_ptr<IVotingWidgetView> view,
                                   std::shared_ptr<frame::ILocalStorage> storage, std::shared_ptr<IVotingQuest> quest)
        : _view(std::move(view)), _storage(std::move(storage)), _quest(std::move(quest)) {}

private:
    void OnStart() override;
    void AddEventHandlers() override;
    void RemoveEventHandlers() override { _view->Clicked.RemoveAll(this); }

    const std::shared_ptr<IVotingWidgetView> _view;
    const std::shared_ptr<frame::ILocalStorage> _storage;
    const std::shared_ptr<IVotingQuest> _quest;
};

}  // namespace brim::voting
