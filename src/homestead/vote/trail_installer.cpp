#include "frame/controllers/scene_context.h"
#include "homestead/homestead_installer.h"
#include "homestead/vote/trail_voting_views.h"
#include "homestead/vote/voting_trail_controllers.h"

namespace brim::homestead {

namespace {

void InstallFinish(frame::SceneContext& scene) {
    scene.AddPopup<HomesteadVotingCompensationPopupView, IHomesteadVotingCompensationPopupView>();
    scene.Container()
        .BindPerRequest<HomesteadVotingFinishBehaviourController, HomesteadVotingFailedFinishPopupController,
                        HomesteadVotingCompensationController, HomesteadVotingCompensationPopupController>();
}

}  // namespace

void InstallVotingReminder(frame::SceneContext& scene) {
    scene.AddHiddenView<VoteReceivedIndicatorView, IVoteReceivedIndicatorView>(kit::Layer::Hud);
    scene.Container().BindPerRequest<VoteReceivedIndicatorController, VotingTutorialController>();
    InstallFinish(scene);
}

void InstallVotingOnTrail(frame::SceneContext& scene) {
    scene.AddPopup<HomesteadVotingMissionInfoPopupView, IHomesteadVotingMissionInfoPopupView>();
    scene.Container()
        .BindPerRequest<VotingTrailTileStateChangeController, HomesteadVotingReceivedTrailTutorialController,
                        HomesteadVotingMissionInfoController>();
    InstallFinish(scene);
}

}  // namespace brim::homestead
