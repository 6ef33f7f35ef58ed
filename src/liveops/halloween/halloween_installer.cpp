/*
 * Registers the Halloween campaign with the application, the overview and the main scene. The
 * application gets the settings, the service, the state machine and the pumpkin model; the scenes
 * get views, popups and controllers. The controllers are not started here: callbacks placed in the
 * feature slots create them when the overview, a map or a tile runs its slot, and resolve what the
 * bindings made here supply.
 */
#include "liveops/halloween/halloween_installer.h"

#include "frame/controllers/scene_context.h"
#include "liveops/crm/crm_installer.h"
#include "liveops/halloween/crm_decoration_currency_model.h"
#include "liveops/halloween/halloween_controllers.h"
#include "liveops/halloween/halloween_service.h"
#include "liveops/halloween/halloween_tile_controllers.h"
#include "liveops/halloween/halloween_tutorial_controllers.h"
#include "liveops/halloween/halloween_views.h"
#include "lobby/map/map_feature_slots.h"
#include "lobby/overview/maps_overview_contract.h"
#include "lobby/overview/overview_feature_slots.h"
#include "tiles/builder/tile_feature_slots.h"
#include "tiles/views/feature_looks.h"

namespace brim::liveops {
namespace {

// While a campaign runs, a coloured block also yields one of its decorations.
Task<> YieldDecoration(std::shared_ptr<frame::ControllerBase> tile, std::shared_ptr<tiles::TileBlockView> block) {
    // The provider is asked again for each block, so a campaign that starts or ends during a tile
    // is noticed. This test names no particular campaign; the controller itself narrows it to
    // Halloween's state, map and eligible block ids.
    if (frame::SceneContextProvider::Container()
            ->Resolve<ICrmFeatureServiceProvider>()
            ->GetActiveCrmCampaignService()) {
        co_await tile->CreateAndAddController<AddCrmDecorationsCurrencyController>(std::move(block));
    }
}

}  // namespace

void InstallHalloween(Container& application) {
    BindCampaignSettings<HalloweenCrmCampaignStaticData>(application, "halloween", core::GameFeature::Halloween);
    BindCampaignService<HalloweenService, IHalloweenService>(application);
    // Both interfaces lead to the model class that reads through the source set by InitializeData.
    // An instance that the campaign had not given a source could not credit a flight.
    application.Bind<ICrmDecorationCurrencyModel, core::IAtoBRewardModel>().To<CrmDecorationCurrencyModel>();
    application.BindPerRequest<HalloweenCampaignStateMachine>();
}

void InstallHalloweenBanner(frame::SceneContext& scene) {
    auto& container = scene.Container();
    auto& slot = container.Resolve<lobby::IMapsOverviewScreen>()->BannerSlot().AddChild("HalloweenBanner");
    const auto banner = slot.SetSize(lobby::IMapsOverviewScreen::kBannerSize).Add<HalloweenBanner>();
    // Hidden until HalloweenBannerController shows it, so a campaign that is not active leaves no
    // banner on the overview.
    banner->SetActive(false);
    container.Bind<IHalloweenBanner>().ToInstance(banner);
    container.BindPerRequest<HalloweenBannerController>();
    container.Resolve<lobby::OverviewFeatureSlots>()->Banners.Add(
        30, [](frame::ControllerBase& overview) { overview.CreateAndStart<HalloweenBannerController>(); });
}

void InstallHalloweenScene(frame::SceneContext& scene) {
    AddHalloweenLooks(*scene.Container().Resolve<tiles::BackgroundView>(),
                      *scene.Container().Resolve<tiles::WellDoneEffect>());
    AddCampaignWidget<HalloweenWidgetView, IHalloweenWidgetView, hud::IAtoBRewardView>(scene, kHalloweenLook);
    scene.AddHiddenView<HalloweenMapTutorialView, IHalloweenMapTutorialView>(kit::Layer::Tutorial);
    scene.AddHiddenView<HalloweenTileTutorialView, IHalloweenTileTutorialView>(kit::Layer::Tutorial);
    scene.AddPopup<HalloweenCrmPopup, ICrmCampaignIntroPopup, ICrmCampaignInfoPopup>();
    scene.AddPopup<HalloweenWinPopup, ICrmCampaignWinPopup>();
    scene.AddPopup<HalloweenEndPopup, ICrmCampaignEndPopup>();

    scene.Container()
        .BindPerRequest<HalloweenWidgetController, HalloweenHandleStateTileController, HalloweenMapTutorialController,
                        HalloweenTileTutorialController, AddCrmDecorationsCurrencyController>();
    scene.Container().Resolve<lobby::MapFeatureSlots>()->Widgets.Add(
        80, [](frame::ControllerBase& map) { map.CreateAndStart<HalloweenWidgetController>(); });
    // The visit waits for the tutorial controller to end, unlike the widget above, which is
    // started and left to run.
    scene.Container().Resolve<lobby::MapFeatureSlots>()->Visit.Add(10, [](frame::ControllerBase& map) -> Task<> {
        co_await map.CreateAndAddController<HalloweenMapTutorialController>();
    });
    auto& tile = *scene.Container().Resolve<tiles::TileFeatureSlots>();
    tile.Features.Add(70, [](frame::ControllerBase& host, const tiles::TileBuilderData&) {
        host.CreateAndStart<HalloweenWidgetController>(GameScreen::Tile);
    });
    tile.Features.Add(80, [](frame::ControllerBase& host, const tiles::TileBuilderData&) {
        host.CreateAndStart<HalloweenHandleStateTileController>();
    });
    tile.BlockColored.Add(10, [](frame::ControllerBase& host, std::shared_ptr<tiles::TileBlockView> block) {
        // YieldDecoration is a coroutine and holds its parameters for as long as it is suspended.
        // It therefore takes shared pointers by value: a plain reference to the host would not
        // keep the host alive until the pumpkin has been dealt with.
        return YieldDecoration(Shared(&host), std::move(block));
    });
}

}  // namespace brim::liveops
