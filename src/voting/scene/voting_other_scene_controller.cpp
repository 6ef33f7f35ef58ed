/*
 * Runs one voting controller with what opened the scene, and completes with the default result
 * once it ends.
 */
#include "voting/scene/voting_other_scene_controller.h"

#include "voting/scene/voting_other_controller.h"

namespace brim::voting {

Task<> VotingOtherSceneController::Process() {
    co_await CreateAndAddController<VotingOtherController>(_data->TriggeredBy);
    Complete(frame::UnitControllerResult::Default);
}

}  // namespace brim::voting
