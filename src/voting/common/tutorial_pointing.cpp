/*
 * Points out one object in a tutorial by starting two controllers on the step, one for the pointer
 * and one for the mask.
 */
#include "voting/common/tutorial_pointing.h"

#include "lobby/tutorial/tutorial_masking_area.h"
#include "lobby/tutorial/tutorial_pointer.h"

namespace brim::voting {

void PointAt(frame::ControllerBase& step, ui::Node& object, ui::Node& spot) {
    step.CreateAndStart<lobby::TutorialPointerController>(lobby::PointerTarget(Shared(&spot)));
    step.CreateAndStart<lobby::TutorialMaskingAreaController>(Shared(&object));
}

}  // namespace brim::voting
