/*
 * Registers the lobby's views, feature slots and controllers with a scene, so that they find each
 * other through its container. InstallLobby sets up the map, the gallery and the maps overview,
 * and then binds the controllers of the flow between them. InstallLobbyAds puts its chest into the
 * MapWidgetSlots that the map registers, so on a scene it has to come after InstallLobby.
 * InstallSharing uses nothing that the other two register.
 */
#include "lobby/lobby_installer.h"

#include "frame/controllers/scene_context.h"
#include "lobby/flow/lobby_controller.h"
#include "lobby/flow/main_scene_feature_slots.h"
#include "lobby/flow/show_lobby_controller.h"
#include "lobby/flow/show_tile_builder_controller.h"
#include "lobby/gallery/gallery_controllers.h"
#include "lobby/gallery/gallery_ui.h"
#include "lobby/map/energy_video_controllers.h"
#include "lobby/map/map_feature_slots.h"
#include "lobby/map/map_hint_controllers.h"
#include "lobby/map/map_hint_views.h"
#include "lobby/map/map_loader_controller.h"
#include "lobby/map/map_navigator_controller.h"
#include "lobby/map/map_visit_controllers.h"
#include "lobby/map/map_widget_slots.h"
#include "lobby/map/rv_chest.h"
#include "lobby/map/spent_energy_popup_controller.h"
#include "lobby/map/tile_manager.h"
#include "lobby/overview/map_preview.h"
#include "lobby/overview/maps_overview_screen.h"
#include "lobby/overview/maps_overview_screen_controller.h"
#include "lobby/overview/overview_feature_slots.h"
#include "lobby/sharing/share_views.h"
#include "lobby/views/game_ui_manager.h"

namespace brim::lobby {
namespace {

using kit::Layer;

void InstallMap(frame::SceneContext& scene) {
    auto& container = scene.Container();
    // The celebration's stroke shines behind the tile.
    const auto moods = scene.AddView<GameUIManager, tiles::IGameUIManager, GameUIManager>(Layer::Background);
    // Kept at hand because the bindings and the subscription below need the panner and the zoom
    // that this view owns.
    const auto map = scene.AddView<TileManager, ITileManager, TileManager>(Layer::World);
    // Whoever asks for a panner or a pinch zoom gets the map's own, and so moves the map that is
    // on screen.
    container.Bind<core::IPanner>().ToInstance(map->MapPanner());
    container.Bind<core::IPinchZoom>().ToInstance(map->MapZoom());
    // Links two views that do not know each other: a change of game scene, announced by the UI
    // manager, reaches the map's zoom. Both must have been added by now.
    moods->GameSceneChanged.Add(map->MapZoom().get(), &PinchZoom::OnGameSceneChanged);

    scene.AddView<MapWidgetSlots, MapWidgetSlots>(Layer::Widgets);
    // One shared instance, so that what the features put into the slots is what the map's
    // controllers find there.
    container.BindInstance(std::make_shared<MapFeatureSlots>());
    scene.AddHiddenView<MapTilesIndicatorView, IMapTilesIndicatorView>(Layer::Widgets);
    scene.AddHiddenView<MapUnlockedWidget, IMapUnlockedWidget>(Layer::Widgets);
    container.BindSelf<TileOpeningServices>();
    container.BindPerRequest<MapNavigatorController, MapLoaderController, MapTilesController,
                             MapTilesIndicatorController, MapUnlockedWidgetController, VisitOnMapController,
                             CustomMapMusicController, CompletedMapController>();
    container.BindPerRequest<SpentEnergyForColorTilePopupController>();
}

void InstallGallery(frame::SceneContext& scene) {
    // Bound under its own class as well as the interface, for callers that need GetTilePreviewOf,
    // which the class declares beside its overrides.
    scene.AddHiddenView<GalleryUI, IGalleryView, GalleryUI>(Layer::Screens);
    scene.AddHiddenView<GalleryButton, IGalleryButton>(Layer::Widgets);
    scene.Container().BindPerRequest<GalleryNavigatorController, GalleryMapController, GalleryButtonController>();
}

void InstallMapsOverview(frame::SceneContext& scene) {
    scene.AddHiddenView<MapsOverviewScreen, IMapsOverviewScreen>(Layer::Screens);
    scene.Container().BindSelf<MapsOverviewScreenConfiguration>();
    scene.Container().BindInstance(std::make_shared<OverviewFeatureSlots>());
    scene.Container().BindPerRequest<MapsOverviewScreenController>();
}

}  // namespace

// What belongs to one screen is registered by its own helper; only the main scene's slots and the
// flow's controllers are bound here.
void InstallLobby(frame::SceneContext& scene) {
    scene.Container().BindInstance(std::make_shared<MainSceneFeatureSlots>());
    InstallMap(scene);
    InstallGallery(scene);
    InstallMapsOverview(scene);
    scene.Container().BindPerRequest<ShowLobbyController, LobbyController, ShowTileBuilderController>();
}

void InstallLobbyAds(frame::SceneContext& scene) {
    auto& container = scene.Container();
    auto& slot = container.Resolve<MapWidgetSlots>()->Left().AddChild("RvChest");
    // The place starts inactive, as the chest may show only once RvChestController has checked the
    // video and the pack count.
    slot.SetSize(MapWidgetSlots::kWidgetSize).SetActive(false);
    // The chest is a component on a node in the left column, not a view added to a layer, so its
    // interface is bound by hand.
    container.Bind<IRvChestView>().ToInstance(slot.Add<RvChest>());
    // A tap makes RvChestController create RvShowAndClaimPackController, so the two are bound
    // together. The other two pay for videos that are still owed.
    container.BindPerRequest<RvChestController, RvShowAndClaimPackController, UnrewardedEnergyWatchController,
                             UnrewardedCoinsWatchController>();
}

// Both are offered under interfaces from tiles, so that a scene's sharing need not name the
// lobby's classes.
void InstallSharing(frame::SceneContext& scene) {
    scene.AddHiddenView<ShareButton, tiles::IShareTileButton>(Layer::Widgets);
    scene.Container().BindInstance<tiles::IPhotoshootHelper>(std::make_shared<PhotoshootHelper>());
}

}  // namespace brim::lobby
