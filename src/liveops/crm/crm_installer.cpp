#include "liveops/crm/crm_installer.h"

#include "liveops/crm/crm_campaign_looks.h"
#include "liveops/crm/crm_campaign_service_base.h"
#include "liveops/crm/crm_flow_controllers.h"
#include "liveops/crm/crm_popup_controllers.h"
#include "lobby/map/map_feature_slots.h"
#include "lobby/map/map_widget_slots.h"
#include "tiles/builder/tile_feature_slots.h"

namespace brim::liveops {

void InstallCrmCampaigns(Container& application) {
    application.BindInstance(resources::LoadSettings<core::CampaignCalendar>("campaign_calendar"));
    application.Bind<ICrmCampaignAnalyticsService>().To<CrmCampaignAnalyticsService>();
    application.Bind<ICrmFeatureServiceProvider>().To<CrmFeatureServiceServiceProvider>();
    application.Bind<tiles::ICampaignLooks>().To<CrmCampaignLooks>();
    application.BindSelf<CrmCampaignDependencies>();
    application.BindPerRequest<CrmCampaignStateMachine>();
}

void InstallCrmCampaignsScene(frame::SceneContext& scene) {
    scene.Container()
        .BindPerRequest<CrmCampaignHandleStateController, CrmCampaignHandleFinishStateController,
                        CrmCampaignPauseController, CrmCampaignIntroController, CrmCampaignInfoController,
                        CrmCampaignWinController, CrmCampaignEndController>();
    scene.Container().Resolve<lobby::MapFeatureSlots>()->Features.Add(
        30, [](frame::ControllerBase& map) { map.CreateAndStart<CrmCampaignHandleStateController>(GameScreen::Map); });
    // A campaign waits while a tile is open, the tutorial's too.
    scene.Container().Resolve<tiles::TileFeatureSlots>()->OnOpen.Add(
        10, [](frame::ControllerBase& tile) { tile.CreateAndStart<CrmCampaignPauseController>(); });
}

ui::Node& AddWidgetSlot(frame::SceneContext& scene, const CampaignLook& look) {
    auto& slot = scene.Container().Resolve<lobby::MapWidgetSlots>()->Left().AddChild(NameOf(look.Feature) + "Widget");
    return slot.SetSize(lobby::MapWidgetSlots::kWidgetSize);
}

}  // namespace brim::liveops
