#include "frame/controllers/scene_context.h"
#include "homestead/homestead_installer.h"
#include "homestead/vote/trail_voting_views.h"
#include "homestead/vote/voting_trail_controllers.h"
#include "lobby/flow/main_scene_feature_slots.h"
#include "lobby/overview/overview_feature_slots.h"
#include "voting/core/voting_service_contract.h"

namespace brim::homestead {

namespace {

void InstallFinish(frame::SceneContext& scene) {
    scene.AddPopup<HomesteadVotingCompensationPopupView, IHomesteadVotingCompensationPopupView>();
    scene.AddPopup<HomesteadVotingUnclaimedPrizePopupView, IHomesteadVotingUnclaimedPrizePopupView>();
    scene.Container()
        .BindPerRequest<HomesteadVotingFinishBehaviourController, HomesteadVotingFailedFinishPopupController,
                        HomesteadVotingUnclaimedPrizeController, HomesteadVotingUnclaimedPrizePaidController,
                        HomesteadVotingUnclaimedPrizePopupController, HomesteadVotingCompensationController,
                        HomesteadVotingCompensationPopupController>();
}

}  // namespace

void InstallVotingReminder(frame::SceneContext& scene) {
    scene.AddHiddenView<VoteReceivedIndicatorView, IVoteReceivedIndicatorView>(kit::Layer::Hud);
    scene.Container().BindPerRequest<VoteReceivedIndicatorController, VotingTutorialController>();
    InstallFinish(scene);
    scene.Container().Bind<hud::ILatePrizeTeller>().To<HomesteadLatePrizeTeller>();
    // The main scene shows the votes that have come in for the player's tiles, in the lobby and on a tile alike.
    scene.Container().Resolve<lobby::MainSceneFeatureSlots>()->Features.Add(
        10, [](frame::ControllerBase& host) { host.CreateAndStart<VoteReceivedIndicatorController>(); });
    // Each opening of the overview may remind the player of a tile whose votes are in, once its gifts and the popups
    // that greet the player have had their turn: the card would come between them, under the next one.
    scene.Container().Resolve<lobby::OverviewFeatureSlots>()->Features.Add(
        40, [&container = scene.Container()](frame::ControllerBase&) {
            container.Resolve<voting::IVotingService>()->CheckVotingReminders();
        });
}

void InstallVotingOnTrail(frame::SceneContext& scene) {
    scene.AddPopup<HomesteadVotingMissionInfoPopupView, IHomesteadVotingMissionInfoPopupView>();
    scene.Container()
        .BindPerRequest<VotingTrailTileStateChangeController, HomesteadVotingReceivedTrailTutorialController,
                        HomesteadVotingMissionInfoController>();
    InstallFinish(scene);
}

}  // namespace brim::homestead
