#pragma once

#include "engine/async/routine.h"
#include "lobby/tutorial/screen_blocker_contract.h"
#include "lobby/tutorial/tutorial_model.h"
#include "lobby/tutorial/tutorial_tip_hand.h"

namespace brim::frame {
class IContextSceneObjectProvider;
}

namespace brim::hud {
class ITopPanelView;
}  // namespace brim::hud

namespace brim::lobby {

// What both halves of the tutorial play their steps with: the position, the blocker and its hand, the top panel,
// and a host for the steps' routines.
class TutorialStage {
public:
    static constexpr HandPose kFromAbove{180, {0, 0.85f, 0}};
    // Up at a button's lower edge, which leaves its caption in sight.
    static constexpr HandPose kFromBelow{0, {0, -0.8f, 0}};

    TutorialStage(std::shared_ptr<ITutorialModel> model, std::shared_ptr<progress::IGameModel> gameModel,
                  std::shared_ptr<IScreenBlocker> blocker, std::shared_ptr<hud::ITopPanelView> topPanel,
                  std::shared_ptr<frame::IContextSceneObjectProvider> contexts);

    int Position() const { return Model->LastCompletedStepIndex(); }
    void CompleteStep() const { CompleteAndSaveStep(*Model, *_gameModel); }

    // Points at the target and blocks all else. A press on it hides the hand and runs the action.
    void AskForPress(ui::Node& target, const HandPose& pose, std::function<void()> action) const;
    TutorialTipHand& Hand() const { return Blocker->TutorialHand(); }

    void Open(std::string controllerName) { _contextName = std::move(controllerName); }
    RoutineHandle Play(Routine step) const;
    void StopRoutines() const;

    // Ends the routines, and leaves nothing on the screen that could call back.
    void Close() const;

    const std::shared_ptr<ITutorialModel> Model;
    const std::shared_ptr<IScreenBlocker> Blocker;
    const std::shared_ptr<hud::ITopPanelView> TopPanel;

private:
    const std::shared_ptr<progress::IGameModel> _gameModel;
    const std::shared_ptr<frame::IContextSceneObjectProvider> _contexts;
    std::string _contextName;
};

}  // namespace brim::lobby
