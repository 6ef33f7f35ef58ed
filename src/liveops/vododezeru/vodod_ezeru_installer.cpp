/*
 * Installs a campaign in two steps, first its settings, service and state machine for the
 * application, then its widget, popups and controllers for a scene. The scene step also registers
 * callbacks that start the widget's controller on the lobby map and on a tile, so both slot
 * objects must be resolvable when it runs.
 */
#include "liveops/vododezeru/vodod_ezeru_installer.h"

#include "liveops/crm/crm_installer.h"
#include "liveops/vododezeru/vodod_ezeru_v2_service.h"
#include "liveops/vododezeru/vodod_ezeru_v2_widget_controller.h"
#include "liveops/vododezeru/vodod_ezeru_v2_win_chase_controller.h"
#include "lobby/map/map_feature_slots.h"
#include "tiles/builder/tile_feature_slots.h"

namespace brim::liveops {

void InstallVododEzeru(Container& application) {
    BindCampaignSettings<VododEzeruV2CrmCampaignStaticData>(application, "vodod_ezeru", core::GameFeature::LuckyStarV2);
    BindCampaignService<VododEzeruV2Service, IVododEzeruV2Service>(application);
    application.BindPerRequest<VododEzeruCampaignStateMachine>();
}

void InstallVododEzeruScene(frame::SceneContext& scene) {
    AddCampaignWidget<VododEzeruV2WidgetView, IVododEzeruV2WidgetView>(scene, kVododEzeruLook);
    // One popup class serves both the intro and the info interface.
    scene.AddPopup<VododEzeruV2CrmPopup, ICrmCampaignIntroPopup, ICrmCampaignInfoPopup>();
    scene.AddPopup<VododEzeruV2PrizeReachedPopup, IVododEzeruV2PrizeReachedPopup>();
    scene.AddPopup<VododEzeruV2WinPopup, ICrmCampaignWinPopup>();
    scene.AddPopup<VododEzeruV2EndPopup, ICrmCampaignEndPopup>();

    scene.Container().BindPerRequest<VododEzeruV2WidgetController, VododEzeruV2WinChaseController>();
    scene.Container().Resolve<lobby::MapFeatureSlots>()->Widgets.Add(
        50, [](frame::ControllerBase& map) { map.CreateAndStart<VododEzeruV2WidgetController>(); });
    scene.Container().Resolve<tiles::TileFeatureSlots>()->Features.Add(
        50, [](frame::ControllerBase& tile, const tiles::TileBuilderData&) {
            // The same controller as on the map, told by its argument that it runs on the tile
            // screen.
            tile.CreateAndStart<VododEzeruV2WidgetController>(GameScreen::Tile);
        });
}

}  // namespace brim::liveops
