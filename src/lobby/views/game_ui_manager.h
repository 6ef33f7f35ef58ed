/*
 * Declares the manager that changes the sky's colour, runs the level-complete stroke and announces
 * screen changes. ShowLevelCompleteAnimation plays colour and stroke together, while
 * TriggerDecorationsComplete plays the stroke alone. Both use the stroke node that Build creates,
 * so Build has to run before either, and before ExitGame.
 */
#pragma once

#include "engine/anim/tween.h"
#include "engine/async/routine.h"
#include "engine/async/task.h"
#include "engine/core/event.h"
#include "engine/ui/box.h"
#include "frame/scene/scene_singleton.h"
#include "lobby/views/screen_states.h"
#include "tiles/views/game_ui_manager_contract.h"

namespace brim::progress {
class ILocalPlayerProgressDataService;
}

namespace brim::tiles {
class BackgroundView;
}

namespace brim::lobby {

// The main scene's screen-wide moods: the colour of the sky, and the golden stroke that frames a finished tile.
class GameUIManager final : public frame::SceneSingleton<GameUIManager>, public tiles::IGameUIManager {
public:
    // The stroke grows from this scale to 1 as it appears, and shrinks back to it as it goes.
    static constexpr float LevelCompleteStrokeHiddenScale = 0.8f;
    static constexpr float LevelCompleteStrokeShowTime = 0.4f;
    static constexpr float LevelCompleteStrokeHideTime = 0.3f;
    // A pause after the fade-out, which also delays the end of the celebration and the sky's
    // return to normal.
    static constexpr float LevelCompleteStrokeWaitTime = 0.4f;

    GameUIManager(std::shared_ptr<progress::ILocalPlayerProgressDataService> playerProgressDataService,
                  std::shared_ptr<tiles::BackgroundView> background);

    // Returns without waiting for the celebration; the token is the caller's way to end it early.
    void ShowLevelCompleteAnimation(std::stop_token stopToken) override { CelebrateBase(std::move(stopToken)); }
    void ExitGame() override { _levelCompletedStroke->SetActive(false); }
    void TriggerDecorationsComplete() override { StartRoutine(*this, LevelCompletedCelebration()); }
    void OnDecorationsCompleted() { TriggerDecorationsComplete(); }

    // Going back to the world also saves the progress.
    void SetState(ScreenStates state);
    void SetGradientBottomColor(Color color);

    // Raised on each SetState call, even when the state is the same as before.
    Event<ScreenStates> GameSceneChanged;

protected:
    void Build(ui::Node& root) override;
    void InternalInit() override {}
    void InternalOnDestroy() override {}

private:
    Task<> CelebrateBase(std::stop_token stopToken);
    Routine LevelCompletedCelebration();
    Routine TransitionToDecorationCelebration(TaskCompletionSource<bool> ended);

    const std::shared_ptr<progress::ILocalPlayerProgressDataService> _playerProgressDataService;
    const std::shared_ptr<ui::Box> _gradientBackground;
    std::shared_ptr<ui::Node> _levelCompletedStroke;
    // Kept so that a new colour change can end the one before it.
    Tween _colorChange;
};

}  // namespace brim::lobby
