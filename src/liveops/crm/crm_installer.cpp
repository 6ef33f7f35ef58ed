/*
 * Binds the shared campaign services into the application's container and the controllers into the
 * scene's, and hangs those controllers on the slots of the map, the overview, the main scene and
 * the tile screen. The controllers ask for services bound in the application step, so that step
 * has to be done before they are created. The slots are given functions, so no controller is
 * started here.
 */
#include "liveops/crm/crm_installer.h"

#include "liveops/crm/crm_campaign_looks.h"
#include "liveops/crm/crm_campaign_service_base.h"
#include "liveops/crm/crm_flow_controllers.h"
#include "liveops/crm/crm_popup_controllers.h"
#include "lobby/flow/lobby_events.h"
#include "lobby/flow/main_scene_feature_slots.h"
#include "lobby/map/map_feature_slots.h"
#include "lobby/map/map_widget_slots.h"
#include "lobby/overview/overview_feature_slots.h"
#include "progress/models/game_model.h"
#include "tiles/builder/tile_feature_slots.h"

namespace brim::liveops {
namespace {

// A player who takes up the active campaign is shown the first map that still has work.
Task<lobby::LoginPopupOutcome> ShowActiveCampaignAtLogin(frame::ControllerBase& overview,
                                                         std::shared_ptr<progress::IGameModel> gameModel) {
    // A null service stands for the active campaign; if none is in progress, the controller
    // completes at once and no popup is seen.
    const auto answer = co_await overview.CreateAndAddController<CrmCampaignInfoController>(
        CrmCampaignControllerDto{CrmCampaignAnalyticsConsts::TriggeredByLogin, nullptr});
    if (answer.IsCompleted() && answer.Result().Submitted) {
        co_return {.Event = std::make_shared<lobby::CompleteMosEvent>(gameModel->FirstUncompletedMapId())};
    }
    co_return {};
}

}  // namespace

void InstallCrmCampaigns(Container& application) {
    // Campaign settings take their window from this calendar when they are resolved, so it has to
    // be bound by then.
    application.BindInstance(resources::LoadSettings<core::CampaignCalendar>("campaign_calendar"));
    application.Bind<ICrmCampaignAnalyticsService>().To<CrmCampaignAnalyticsService>();
    application.Bind<ICrmFeatureServiceProvider>().To<CrmFeatureServiceServiceProvider>();
    application.Bind<tiles::ICampaignLooks>().To<CrmCampaignLooks>();
    application.BindSelf<CrmCampaignDependencies>();
    // Made anew for each request, as a machine holds the phase of one campaign.
    application.BindPerRequest<CrmCampaignStateMachine>();
}

void InstallCrmCampaignsScene(frame::SceneContext& scene) {
    // Each use gets a new controller, since they keep fields for one run, such as the remembered
    // Finished state and the submit flag.
    scene.Container()
        .BindPerRequest<CrmCampaignHandleStateController, CrmCampaignHandleFinishStateController,
                        CrmCampaignPauseController, CrmCampaignIntroController, CrmCampaignInfoController,
                        CrmCampaignWinController, CrmCampaignEndController>();
    scene.Container().Resolve<lobby::MapFeatureSlots>()->Features.Add(
        30, [](frame::ControllerBase& map) { map.CreateAndStart<CrmCampaignHandleStateController>(GameScreen::Map); });
    auto& overview = *scene.Container().Resolve<lobby::OverviewFeatureSlots>();
    // The function keeps a reference to the scene's container, and so must not be called after the
    // scene is gone.
    overview.LoginPopups.Add(20, [&container = scene.Container()](frame::ControllerBase& host) {
        return ShowActiveCampaignAtLogin(host, container.Resolve<progress::IGameModel>());
    });
    overview.Features.Add(10, [](frame::ControllerBase& host) {
        host.CreateAndStart<CrmCampaignHandleStateController>(GameScreen::MOS);
    });
    scene.Container().Resolve<lobby::MainSceneFeatureSlots>()->TutorialFinished.Add(
        10, [](frame::ControllerBase& host) {
            // Started with GameScreen::Tutorial, the controller shows results but holds back
            // intros, as MayShowIntro refuses that screen.
            host.CreateAndStart<CrmCampaignHandleStateController>(GameScreen::Tutorial);
        });
    // A campaign waits while a tile is open, the tutorial's too.
    scene.Container().Resolve<tiles::TileFeatureSlots>()->OnOpen.Add(
        10, [](frame::ControllerBase& tile) { tile.CreateAndStart<CrmCampaignPauseController>(); });
}

ui::Node& AddWidgetSlot(frame::SceneContext& scene, const CampaignLook& look) {
    auto& slot = scene.Container().Resolve<lobby::MapWidgetSlots>()->Left().AddChild(NameOf(look.Feature) + "Widget");
    return slot.SetSize(lobby::MapWidgetSlots::kWidgetSize);
}

}  // namespace brim::liveops
