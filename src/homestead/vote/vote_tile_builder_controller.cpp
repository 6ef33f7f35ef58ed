/*
 * Sends a submitted tile to the vote, and reports it as pending only if the sending completed,
 * succeeded and was not stopped meanwhile; otherwise it is idle.
 */
#include "homestead/vote/vote_tile_builder_controller.h"

#include "homestead/vote/send_tile_controller.h"

namespace brim::homestead {

Task<> HomesteadVoteTileBuilderController::SubmitAndCompleteTile() {
    const auto sending = co_await CreateAndAddController<HomesteadVotingSendTileController>(_data.MissionId);
    // Completion is tested first, so Result() is read only from a sending that has one.
    const bool isSent = sending.IsCompleted() && sending.Result().Sent && !StopToken().stop_requested();
    using enum homestead::TrailTileStatus;
    Complete(homestead::HomesteadTileViewResult(_data.MissionId, _isCompleted, isSent ? Pending : Idle));
}

}  // namespace brim::homestead
