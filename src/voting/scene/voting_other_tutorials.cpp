/*
 * Decides at start whether a voting tutorial is still due, by a flag in local storage.
 */
#include "voting/scene/voting_other_tutorials.h"

#include "voting/common/tutorial_pointing.h"

namespace brim::voting {

void VotingOtherIntroTutorialController::OnStart() {
    if (_storage->GetData<bool>(VotingOtherIntroTutorialStepPrefKey)) {
        // Leaves by the popup's own closing path, without showing it.
        PopupOnCloseButtonClicked();
        return;
    }
    // Saved before the popup shows, so an intro that is cut short doesn't return. The pointing
    // step instead saves its flag at the choice.
    _storage->SetData(VotingOtherIntroTutorialStepPrefKey, true);
    PopupController::OnStart();
}

void VotingOtherSelectTutorialController::OnStart() {
    if (_storage->GetData<bool>(VotingOtherSelectTutorialStepPrefKey)) {
        Complete();
        return;
    }
    voting::PointAt(*this, _pairView->TutorialHiglightTransform(), _pairView->TutorialPointerTransform());
}

void VotingOtherSelectTutorialController::AddEventHandlers() {
    _pairView->TileChosen.Add(this, [this](int) {
        _storage->SetData(VotingOtherSelectTutorialStepPrefKey, true);
        Complete();
    });
}

}  // namespace brim::voting
