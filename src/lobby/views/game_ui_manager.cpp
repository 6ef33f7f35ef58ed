/*
 * Blends the sky's bottom colour and plays the stroke that marks a finished level. A full
 * celebration starts the colour blend and the stroke routine together, then waits on one result
 * that is set either by the routine's end or by a stop request. Both paths finish by blending the
 * sky back to normal. The stroke made in Build is reused by each celebration.
 */
#include "lobby/views/game_ui_manager.h"

#include "engine/kit/kit.h"
#include "engine/ui/canvas.h"
#include "frame/tools/action_extensions.h"
#include "progress/store/progress_data_service.h"
#include "tiles/views/feature_looks.h"

namespace brim::lobby {
namespace {

constexpr Color kGradientNormal = theme::SkyBottom;
constexpr Color kGradientLevelCompleted = Color::Hex(0xFFE3A1);
constexpr float kLevelCelebrationDuration = 2.3f;

float InCirc(float t) {
    // Rounding can carry t just past 1, and the square root of a negative number would be NaN.
    return 1 - std::sqrt(std::max(0.0f, 1 - t * t));
}

float OutCirc(float t) {
    // InCirc run backwards: InCirc(0.6) is 0.2, so OutCirc(0.4) is 0.8, fast at first and slow at
    // the end.
    return 1 - InCirc(1 - t);
}

}  // namespace

GameUIManager::GameUIManager(std::shared_ptr<progress::ILocalPlayerProgressDataService> playerProgressDataService,
                             std::shared_ptr<tiles::BackgroundView> background)
    : _playerProgressDataService(std::move(playerProgressDataService)), _gradientBackground(background->Gradient()) {}

void GameUIManager::Build(ui::Node& root) {
    constexpr Vec2 kStrokeSize(1240);
    const auto stroke = kit::Art(root, "art/lobby/level_stroke", kStrokeSize);
    // Rasterising so large a picture would hold up the frame in which a layer is finished.
    if (stroke->Picture) {
        stroke->Picture->Prepare(kStrokeSize * ui::Canvas::ScaleFactor());
    }
    _levelCompletedStroke = Shared(&stroke->Owner());
    _levelCompletedStroke->SetName("LevelCompleteStroke");
    _levelCompletedStroke->SetAnchoredPosition({0, 40}).SetActive(false);
    _gradientBackground->Style.Bottom = kGradientNormal;
}

void GameUIManager::SetState(ScreenStates state) {
    if (state == ScreenStates::World) {
        SetGradientBottomColor(kGradientNormal);
        // Saved before the event below, so its listeners run after the save has been asked for.
        _playerProgressDataService->SaveProgress();
    }
    frame::SafeInvoke(GameSceneChanged, state);
}

void GameUIManager::SetGradientBottomColor(Color color) {
    // Two running blends would both write the same colour. The new one starts from whatever colour
    // the old one had reached.
    _colorChange.Kill();
    _colorChange =
        tween::Run(Owner(), 1, ease::InOutCubic, [this, from = _gradientBackground->Style.Bottom, color](float t) {
            _gradientBackground->Style.Bottom = Mix(from, color, t);
        });
}

Task<> GameUIManager::CelebrateBase(std::stop_token stopToken) {
    const TaskCompletionSource<bool> ended;
    const auto result = ended.GetTask();
    // In this frame, so that it goes when the game quits in mid-celebration. The copy outlives the frame it ends.
    const std::stop_callback onStop(stopToken, [&ended] { TaskCompletionSource<bool>(ended).TrySetResult(false); });
    SetGradientBottomColor(kGradientLevelCompleted);
    StartRoutine(*this, TransitionToDecorationCelebration(ended));
    if (!co_await result) {
        // Stopped early: the sky snaps back at once, and the call below also ends any blend still
        // heading for the celebration colour.
        _gradientBackground->Style.Bottom = kGradientNormal;
    }
    SetGradientBottomColor(kGradientNormal);
}

Routine GameUIManager::TransitionToDecorationCelebration(TaskCompletionSource<bool> ended) {
    co_yield LevelCompletedCelebration();
    ended.TrySetResult(true);
}

Routine GameUIManager::LevelCompletedCelebration() {
    auto& stroke = *_levelCompletedStroke;
    // Set afresh each time, since the last run left the stroke transparent and ExitGame may have
    // hidden it halfway.
    stroke.SetLocalScale(LevelCompleteStrokeHiddenScale).SetAlpha(0).SetActive(true);
    tween::ScaleTo(stroke, 1, LevelCompleteStrokeShowTime, OutCirc);
    tween::FadeTo(stroke, 1, LevelCompleteStrokeShowTime);
    // The stroke's whole run takes 0.4 + 2.3 seconds here and 0.3 + 0.4 below, 3.4 in all.
    co_yield WaitForSeconds(LevelCompleteStrokeShowTime + kLevelCelebrationDuration);

    tween::ScaleTo(stroke, LevelCompleteStrokeHiddenScale, LevelCompleteStrokeHideTime, InCirc);
    tween::FadeTo(stroke, 0, LevelCompleteStrokeHideTime);
    co_yield WaitForSeconds(LevelCompleteStrokeHideTime + LevelCompleteStrokeWaitTime);
    stroke.SetActive(false);
}

}  // namespace brim::lobby
