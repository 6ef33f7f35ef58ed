#include "voting/scene/voting_other_tutorials.h"

#include "lobby/tutorial/tutorial_masking_area.h"
#include "lobby/tutorial/tutorial_pointer.h"

namespace brim::voting {

void VotingOtherIntroTutorialController::OnStart() {
    if (_storage->GetData<bool>(VotingOtherIntroTutorialStepPrefKey)) {
        PopupOnCloseButtonClicked();
        return;
    }
    _storage->SetData(VotingOtherIntroTutorialStepPrefKey, true);
    PopupController::OnStart();
}

void VotingOtherSelectTutorialController::OnStart() {
    if (_storage->GetData<bool>(VotingOtherSelectTutorialStepPrefKey)) {
        Complete();
        return;
    }
    CreateAndStart<lobby::TutorialPointerController>(
        lobby::PointerTarget(Shared(&_pairView->TutorialPointerTransform())));
    CreateAndStart<lobby::TutorialMaskingAreaController>(Shared(&_pairView->TutorialHiglightTransform()));
}

void VotingOtherSelectTutorialController::AddEventHandlers() {
    _pairView->TileChosen.Add(this, [this](int) {
        _storage->SetData(VotingOtherSelectTutorialStepPrefKey, true);
        Complete();
    });
}

}  // namespace brim::voting
