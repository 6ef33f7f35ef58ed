/*
 * Sets up both variants of the campaign in two steps: settings, services and controllers go into
 * the application's container, then widgets, popups and slot entries into a scene. The slot
 * entries are only factories, so a widget or tile controller starts when its slot is run on a
 * host, not while installing. Those controllers ask for the services by variant interface, so the
 * application step must have bound them by then.
 */
#include "liveops/zizariri/ziza_riri_installer.h"

#include "liveops/crm/crm_installer.h"
#include "liveops/zizariri/ziza_riri_controllers.h"
#include "liveops/zizariri/ziza_riri_messages_provider.h"
#include "liveops/zizariri/ziza_riri_service.h"
#include "liveops/zizariri/ziza_riri_views.h"
#include "lobby/map/map_feature_slots.h"
#include "tiles/builder/tile_feature_slots.h"

namespace brim::liveops {

void InstallZizaRiri(Container& application) {
    using enum core::GameFeature;
    BindCampaignSettings<ZizaRiriRegularCrmCampaignStaticData>(application, "ziza_riri_regular", ZizaRiriRegular);
    BindCampaignSettings<ZizaRiriReskinCrmCampaignStaticData>(application, "ziza_riri_reskin", ZizaRiriReskin);
    BindCampaignService<ZizaRiriRegularService, IZizaRiriRegularService>(application);
    BindCampaignService<ZizaRiriReskinService, IZizaRiriReskinService>(application);
    application.Bind<services::ILocalNotificationMessagesProvider>().To<ZizaRiriMessagesProvider>();
    // Made anew for each request: the on-tile controller remembers whether its tile was counted,
    // and that must not carry over to the next tile.
    application.BindPerRequest<ZizaRiriCampaignStateMachine, ZizaRiriRegularOnTileController,
                               ZizaRiriReskinOnTileController>();
}

void InstallZizaRiriScene(frame::SceneContext& scene) {
    AddCampaignWidget(scene, kZizaRiriRegularLook);
    scene.AddPopup<ZizaRiriRegularIntroPopup, ICrmCampaignIntroPopup>();
    scene.AddPopup<ZizaRiriRegularInfoPopup, ICrmCampaignInfoPopup>();
    scene.AddPopup<ZizaRiriRegularWinPopup, ICrmCampaignWinPopup>();
    scene.AddPopup<ZizaRiriRegularEndPopup, ICrmCampaignEndPopup>();

    AddCampaignWidget(scene, kZizaRiriReskinLook);
    // One popup answers to both the intro and the info contract, so this variant registers three
    // popups where the regular one has four.
    scene.AddPopup<ZizaRiriReskinInfoPopup, ICrmCampaignIntroPopup, ICrmCampaignInfoPopup>();
    scene.AddPopup<ZizaRiriReskinWinPopup, ICrmCampaignWinPopup>();
    scene.AddPopup<ZizaRiriReskinEndPopup, ICrmCampaignEndPopup>();

    scene.Container().BindPerRequest<ZizaRiriRegularWidgetController, ZizaRiriReskinWidgetController>();
    auto& map = scene.Container().Resolve<lobby::MapFeatureSlots>()->Widgets;
    map.Add(60, [](frame::ControllerBase& host) { host.CreateAndStart<ZizaRiriReskinWidgetController>(); });
    map.Add(70, [](frame::ControllerBase& host) { host.CreateAndStart<ZizaRiriRegularWidgetController>(); });
    auto& tile = scene.Container().Resolve<tiles::TileFeatureSlots>()->Features;
    // The tile data goes unused, since the controller gets the tile's model through its
    // constructor.
    tile.Add(20, [](frame::ControllerBase& host, const tiles::TileBuilderData&) {
        host.CreateAndStart<ZizaRiriReskinOnTileController>();
    });
    tile.Add(30, [](frame::ControllerBase& host, const tiles::TileBuilderData&) {
        host.CreateAndStart<ZizaRiriRegularOnTileController>();
    });
}

}  // namespace brim::liveops
