/*
 * Wires the tile-styling feature into the program in three steps. The application step loads
 * settings and binds the service, the progress model and the styled tiles. The other two work on a
 * scene: one adds the explanation popup, the other binds views and controllers and then hangs
 * callbacks into the slots of the lobby map, the overview, the gallery and the tile. Those
 * callbacks create controllers only when their host runs them, so the scene step mostly prepares
 * work for later.
 */
#include "liveops/stylemytile/style_my_tile_installer.h"

#include "engine/resources/resources.h"
#include "liveops/stylemytile/explanation_popup.h"
#include "liveops/stylemytile/smt_lobby_controllers.h"
#include "liveops/stylemytile/smt_reward_controllers.h"
#include "liveops/stylemytile/smt_styled_tiles.h"
#include "liveops/stylemytile/smt_tile_controllers.h"
#include "liveops/stylemytile/smt_views.h"
#include "liveops/stylemytile/style_my_tile_service.h"
#include "lobby/map/map_feature_slots.h"
#include "lobby/map/map_widget_slots.h"
#include "lobby/overview/overview_feature_slots.h"
#include "tiles/builder/tile_feature_slots.h"

namespace brim::liveops {

void InstallStyleMyTile(Container& application) {
    // Both settings are loaded while installing, not on first use, so the resources must be
    // readable before this runs.
    application.BindInstance(resources::LoadSettings<SmtFeatureCommonConfiguration>("style_my_tile"));
    application.BindInstance(resources::LoadSettings<std::vector<SmtRewardPopupTexts>>("style_my_tile_reward_texts"));
    // One binding under two interfaces, so the service can be asked for as a general service or as
    // this feature's own.
    application.Bind<frame::IService, IStyleMyTileService>().To<StyleMyTileService>();
    application.Bind<ISmtProgressModel>().To<SmtProgressModel>();
    application.Bind<lobby::IStyledTiles>().To<SmtStyledTiles>();
}

void InstallExplanationPopup(frame::SceneContext& scene) {
    scene.AddPopup<ExplanationPopup, IExplanationPopup>();
    scene.Container().BindPerRequest<ExplanationPopupController>();
}

void InstallStyleMyTileScene(frame::SceneContext& scene) {
    auto& c = scene.Container();
    // Two configuration types keep the overview look and the gallery look apart, as the container
    // binds by type.
    c.BindInstance(std::make_shared<SmtFeatureForMosConfiguration>(MakeSmtOverviewLook()));
    c.BindInstance(std::make_shared<SmtFeatureForGalleryConfiguration>(MakeSmtGalleryLook()));

    // The widget lives in a child of the map's left slot, so MapWidgetSlots must be resolvable by
    // now. The view is created on the spot and bound as an instance, and the slot is then switched
    // off, which keeps the widget unseen until something activates it.
    auto& slot = c.Resolve<lobby::MapWidgetSlots>()->Left().AddChild("SmtWidget");
    c.Bind<ISmtWidget>().ToInstance(slot.SetSize(lobby::MapWidgetSlots::kWidgetSize).Add<SmtWidget>());
    slot.SetActive(false);
    scene.AddHiddenView<SmtLable, ISmtLable>(kit::Layer::Widgets);
    scene.AddPopup<SmtRewardPopup, ISmtRewardPopup>();

    c.BindPerRequest<SmtProgressRewardController, SmtTileRewardController, SmtOwedTileRewardController,
                     SmtRewardController, SmtRewardPopupController>();
    c.BindPerRequest<SmtWidgetController, SmtGiftsController, SmTileHighlightController, SmtFeatureForMosController,
                     SmtFeatureForGalleryController, SmtCrmPopupController>();
    c.BindPerRequest<SmtTileController, SmtLableController, SmtBlockSelectorController,
                     StyleMyTileDropDownListController>();
    c.Resolve<lobby::OverviewFeatureSlots>()->Banners.Add(
        10, [](frame::ControllerBase& overview) { overview.CreateAndStart<SmtFeatureForMosController>(); });
    // The widget stands in its place from the moment the map opens, whatever shows over the map meanwhile; its gifts
    // wait for what the map shows on entry.
    auto& lobbyMap = *c.Resolve<lobby::MapFeatureSlots>();
    lobbyMap.Widgets.Add(20, [](frame::ControllerBase& host) { host.CreateAndStart<SmtWidgetController>(); });
    lobbyMap.Features.Add(10, [](frame::ControllerBase& host) { host.CreateAndStart<SmtGiftsController>(); });
    lobbyMap.Features.Add(20, [](frame::ControllerBase& host) { host.CreateAndStart<SmTileHighlightController>(); });
    // Unlike the neighbouring entries, which start a controller and return, this one is awaited:
    // the visit step is not over until the popup controller's task is.
    lobbyMap.Visit.Add(20, [](frame::ControllerBase& host) -> Task<> {
        co_await host.CreateAndAddController<SmtCrmPopupController>(core::GameFeature::StyleMyTile);
    });
    lobbyMap.Gallery.Add(
        10, [](frame::ControllerBase& gallery) { gallery.CreateAndStart<SmtFeatureForGalleryController>(); });
    // The builder's data is handed on to the controller, so each call gives a controller for the
    // tile being built.
    c.Resolve<tiles::TileFeatureSlots>()->Features.Add(
        10, [](frame::ControllerBase& tile, const tiles::TileBuilderData& data) {
            tile.CreateAndStart<SmtTileController>(data);
        });
}

}  // namespace brim::liveops
