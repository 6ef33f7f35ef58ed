/*
 * Keeps the tutorial's position as a count of completed steps, derives the next step from it, and
 * copies it into the player's record when a step is saved.
 */
#include "lobby/tutorial/tutorial_model.h"

#include <algorithm>

#include "progress/models/game_model.h"
#include "progress/record/player_progress_data.h"

namespace brim::lobby {

std::optional<TutorialStep> TutorialModel::GetNextStepByType(TutorialStepType type) const {
    const int next = _lastCompletedStepIndex;
    // The count doubles as the next index: 3 is still a tile step, 4 the first lobby step, and 11
    // gives nullopt for both types.
    const auto nextType =
        next < TutorialStepId::LOBBY_CHOOSE_TILE ? TutorialStepType::TileBuilder : TutorialStepType::Lobby;
    return next < kTutorialStepCount && nextType == type ? std::optional(TutorialStep{type, next}) : std::nullopt;
}

void TutorialModel::RecoveryStep(int value) {
    _lastCompletedStepIndex = std::max(value, 0);
}

void CompleteAndSaveStep(ITutorialModel& tutorial, progress::IGameModel& game) {
    tutorial.CompleteStep();
    const auto record = game.UserProgression();
    record->TutorialStep = tutorial.LastCompletedStepIndex();
    // The flag can only go from true to false here, at count 11.
    record->TutorialActive = record->TutorialActive && record->TutorialStep < kTutorialStepCount;
    game.SaveUserData();
}

}  // namespace brim::lobby
