/*
 * Registers what the voting scene is made of. The application gets the controller of the scene,
 * and the scene itself gets its backdrop, views, popups and controllers. Views are bound to their
 * interfaces, and through these VotingOtherController is given them.
 */
#include "core/timer_service.h"
#include "engine/ui/canvas.h"
#include "frame/controllers/scene_context.h"
#include "hud/rewardflight/atob_helper.h"
#include "hud/views/loading_screen_contract.h"
#include "services/analytics/analytics_service_contract.h"
#include "voting/common/voting_look.h"
#include "voting/core/voting_analytics.h"
#include "voting/scene/vote_progress_bar_view.h"
#include "voting/scene/voting_other_controller.h"
#include "voting/scene/voting_other_pair_view.h"
#include "voting/scene/voting_other_scene_controller.h"
#include "voting/scene/voting_other_tutorials.h"
#include "voting/scene/voting_other_views.h"
#include "voting/scene/voting_prize_controller.h"
#include "voting/voting_installer.h"

namespace brim::voting {

void InstallVotingOtherProject(Container& application) {
    application.BindPerRequest<VotingOtherSceneController>();
}

void InstallVotingOtherGame(frame::SceneContext& scene) {
    using kit::Layer;
    ui::AddCanvas(scene.Owner(), "Evening", kit::Order(Layer::Background)).Add<ui::Box>(look::kEvening);
    // The pair and the back button start hidden until VotingOtherController::Run shows them, and
    // the skip button until a vote that is not the round's last. The progress bar is there from
    // the start.
    scene.AddHiddenView<VotingOtherPairView, IVotingOtherPairView>(Layer::Screens);
    scene.AddView<VoteProgressBarView, IVoteProgressBarView>(Layer::Hud);
    scene.AddHiddenView<VotingOtherBackButtonView, IVotingOtherBackButton>(Layer::Hud);
    scene.AddHiddenView<VotingOtherSkipButton, IVotingOtherSkipButton>(Layer::Hud);
    scene.AddPopup<VotingOtherIntroPopup, IVotingOtherIntroPopup>();
    scene.AddPopup<VotingPrizeScreenView, IVotingPrizeScreen>();
    InstallNoConnectionPopup(scene);
    // Bound per request, because these controllers hold the state of one run, such as the pair on
    // the screen.
    scene.Container()
        .BindPerRequest<VotingOtherController, VotingOtherIntroTutorialController, VotingOtherSelectTutorialController,
                        VotingPrizeController>();
}

}  // namespace brim::voting
