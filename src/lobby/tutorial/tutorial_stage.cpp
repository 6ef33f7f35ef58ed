/*
 * Joins the saved position, the screen blocker, its hand and the host of the step routines for the
 * controllers that play the tutorial. A controller calls Open with its name before it plays steps,
 * since that name finds the context in which routines run and are stopped, and calls Close at the
 * end.
 */
#include "lobby/tutorial/tutorial_stage.h"

#include "frame/scene/context_scene_object_provider.h"
#include "progress/models/game_model.h"

namespace brim::lobby {

TutorialStage::TutorialStage(std::shared_ptr<ITutorialModel> model, std::shared_ptr<progress::IGameModel> gameModel,
                             std::shared_ptr<IScreenBlocker> blocker, std::shared_ptr<hud::ITopPanelView> topPanel,
                             std::shared_ptr<frame::IContextSceneObjectProvider> contexts)
    : Model(std::move(model)),
      Blocker(std::move(blocker)),
      TopPanel(std::move(topPanel)),
      _gameModel(std::move(gameModel)),
      _contexts(std::move(contexts)) {}

void TutorialStage::AskForPress(ui::Node& target, const HandPose& pose, std::function<void()> action) const {
    Blocker->BlockAllElse(target, [this, action = std::move(action)] {
        // The hand goes first, as the action may already point it at the next target.
        Hand().SetTipOff();
        action();
    });
    Hand().SetTipOn(target, pose);
}

RoutineHandle TutorialStage::Play(Routine step) const {
    return StartRoutine(*_contexts->GetContext(_contextName), std::move(step));
}

void TutorialStage::StopRoutines() const {
    StopAllRoutines(*_contexts->GetContext(_contextName));
}

void TutorialStage::Close() const {
    _contexts->RemoveContext(_contextName);
    Hand().SetTipOff();
    // Either branch also disables the fake button, so a pending action can't be pressed after
    // closing.
    _gameModel->IsTutorialActive() ? Blocker->BlockTopBar() : Blocker->SetBlockerOff();
}

}  // namespace brim::lobby
