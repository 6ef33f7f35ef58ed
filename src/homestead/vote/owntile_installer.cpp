/*
 * Registers what a scene needs to vote on the player's own tile: backgrounds, screens, popups, the
 * shared stage and the controllers. Nothing is started here; the views are added hidden and the
 * controllers are only bound.
 */
#include "core/timer_service.h"
#include "frame/controllers/scene_context.h"
#include "homestead/homestead_installer.h"
#include "homestead/hud/homestead_top_panel_contract.h"
#include "homestead/service/homestead_service_contract.h"
#include "homestead/vote/send_tile_controller.h"
#include "homestead/vote/sending_to_vote_popup_view.h"
#include "homestead/vote/vote_result_controller.h"
#include "homestead/vote/vote_screen_views.h"
#include "homestead/vote/vote_tile_builder_controller.h"
#include "hud/rewardflight/atob_helper.h"
#include "tiles/sharing/share_contract.h"
#include "voting/voting_installer.h"

namespace brim::homestead {

void InstallOwnTileVoting(frame::SceneContext& scene) {
    using kit::Layer;
    // Each view is registered under its interface, which is how controllers ask for it.
    scene.AddHiddenView<VotePendingBackgroundView, IVotePendingBackgroundView>(Layer::Background);
    scene.AddHiddenView<VoteResultBackgroundView, IVoteResultBackgroundView>(Layer::Background);
    scene.AddHiddenView<VotingPendingScreenView, IVotingPendingScreenView>(Layer::Screens);
    scene.AddHiddenView<VotingResultView, IVotingResultView>(Layer::Screens);
    scene.AddHiddenView<VotingCompleteScreenView, IVotingCompleteScreenView>(Layer::Screens);
    scene.AddPopup<HomesteadSendingToVotePopupView, IHomesteadSendingToVotePopupView>();
    // HomesteadVotingSendTileController opens the no-connection controller when sending fails, so
    // its popup has to be in the same scene.
    voting::InstallNoConnectionPopup(scene);
    scene.Container().BindSelf<VoteTileStage>();
    // Bound per request because a controller keeps the state of one run, such as the mission id
    // given to HomesteadVotingSendTileController.
    scene.Container()
        .BindPerRequest<HomesteadSendingToVotePopupController, HomesteadVoteTileBuilderController,
                        HomesteadVotingSendTileController, HomesteadVoteTilePendingController,
                        HomesteadVoteResultController, HomesteadVoteCompleteController>();
}

}  // namespace brim::homestead
