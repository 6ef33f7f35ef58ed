#pragma once

#include "lobby/tutorial/tutorial_model_contract.h"

namespace brim::progress {
class IGameModel;
}

namespace brim::lobby {

inline constexpr auto TutorialMapName = "0_Tutorial";
inline constexpr int kTutorialStepCount = TutorialStepId::LOBBY_WAITING_FOR_MAPS_OVERVIEW_FINISH_AUTOSCROLLING + 1;

// Four steps on the first tile, then seven in the lobby.
class TutorialModel final : public ITutorialModel {
public:
    int LastCompletedStepIndex() const override { return _lastCompletedStepIndex; }
    void SetLastCompletedStepIndex(int index) override { _lastCompletedStepIndex = index; }
    std::optional<TutorialStep> GetNextStepByType(TutorialStepType type) const override;
    void CompleteStep() override { ++_lastCompletedStepIndex; }
    void RecoveryStep(int value) override;

private:
    int _lastCompletedStepIndex = 0;
};

// Completes the step and saves the position. The last step ends the tutorial in that same save.
void CompleteAndSaveStep(ITutorialModel& tutorial, progress::IGameModel& game);

}  // namespace brim::lobby
