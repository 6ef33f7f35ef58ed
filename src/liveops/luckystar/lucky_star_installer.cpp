/*
 * Sets the campaign up in two steps: settings and service go into the application container, then
 * widget, popups and screen hooks into a scene. The application step has to come first, because
 * the widget controller takes the service in its constructor.
 */
#include "liveops/luckystar/lucky_star_installer.h"

#include "liveops/crm/crm_installer.h"
#include "liveops/luckystar/lucky_star_service.h"
#include "liveops/luckystar/lucky_star_views.h"
#include "liveops/luckystar/lucky_star_widget_controller.h"
#include "lobby/map/map_feature_slots.h"
#include "tiles/builder/tile_feature_slots.h"

namespace brim::liveops {

void InstallLuckyStar(Container& application) {
    BindCampaignSettings<LuckyStarCrmCampaignStaticData>(application, "lucky_star", core::GameFeature::LuckyStar);
    BindCampaignService<VododEzerUervice, IVododEzerUervice>(application);
}

void InstallLuckyStarScene(frame::SceneContext& scene) {
    AddCampaignWidget(scene, kLuckyStarLook);
    scene.AddPopup<LuckyStarIntroPopup, ICrmCampaignIntroPopup>();
    scene.AddPopup<LuckyStarInfoPopup, ICrmCampaignInfoPopup>();
    scene.AddPopup<LuckyStarWinPopup, ICrmCampaignWinPopup>();
    scene.AddPopup<LuckyStarEndPopup, ICrmCampaignEndPopup>();

    // Bound per request because the map hook and the tile hook each start a controller of their
    // own.
    scene.Container().BindPerRequest<LuckyStarWidgetController>();
    scene.Container().Resolve<lobby::MapFeatureSlots>()->Widgets.Add(
        40, [](frame::ControllerBase& map) { map.CreateAndStart<LuckyStarWidgetController>(); });
    scene.Container().Resolve<tiles::TileFeatureSlots>()->Features.Add(
        40, [](frame::ControllerBase& tile, const tiles::TileBuilderData&) {
            // The tile hook names its screen, while the map hook passes no argument and relies on
            // the default.
            tile.CreateAndStart<LuckyStarWidgetController>(GameScreen::Tile);
        });
}

}  // namespace brim::liveops
