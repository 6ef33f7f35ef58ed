/*
 * Runs a tutorial step on the trail. When the trail has unrolled it points at the tutorial tile
 * and starts a handler for clicks anywhere; a click on a mission or anywhere else ends the step,
 * which is then stored as seen.
 */
#include "homestead/scene/trail_tutorial_controller.h"

#include "hud/widgets/anywhere_click.h"
#include "voting/common/tutorial_pointing.h"

namespace brim::homestead {

bool TrailTutorialStepController::IsFinishedHomesteadTrailTutorialStep() const {
    return _storage->GetData<bool>(_keys->TutorialTrailStepPrefKey()) || _service->IsTutorialCompleted();
}

void TrailTutorialStepController::OnStart() {
    if (!IsDue()) {
        // A step that is not due ends at once with the default result: no tile to open, and
        // nothing stored.
        Complete(HomesteadTrailTutorialResult());
        return;
    }
    _stepKey = StepKey();
    _view->TrailAnimationFinished.Add(this, &TrailTutorialStepController::PointAtTile);
    // Which tile was tapped does not matter: the result carries the step's own tile.
    _view->OnMissionClicked.Add(this, [this](HomesteadTrailTileDto) { Finish(OpensAfterTileTap()); });
}

void TrailTutorialStepController::OnStop() {
    _view->TrailAnimationFinished.RemoveAll(this);
    _view->OnMissionClicked.RemoveAll(this);
}

bool TrailTutorialStepController::HandleEvent(const frame::ControllerEvent& event) {
    if (event.Is<hud::AnywhereClickEvent>()) {
        Finish(true);
    }
    return false;
}

void TrailTutorialStepController::PointAtTile() {
    const auto tile = GetTutorialTile();
    voting::PointAt(*this, tile->Transform(), tile->TutorialPlaceholder());
    CreateAndStart<hud::AnywhereClickHandlerController>();
}

void TrailTutorialStepController::Finish(bool isOpenTile) {
    _storage->SetData(_stepKey, true);
    Complete(HomesteadTrailTutorialResult(isOpenTile, GetTutorialTile()->Dto()));
}

}  // namespace brim::homestead
