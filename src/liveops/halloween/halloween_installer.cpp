#include "liveops/halloween/halloween_installer.h"

#include "liveops/crm/crm_installer.h"
#include "liveops/halloween/crm_decoration_currency_model.h"
#include "liveops/halloween/halloween_controllers.h"
#include "liveops/halloween/halloween_service.h"
#include "liveops/halloween/halloween_tile_controllers.h"
#include "liveops/halloween/halloween_tutorial_controllers.h"
#include "liveops/halloween/halloween_views.h"
#include "lobby/overview/maps_overview_contract.h"

namespace brim::liveops {
namespace {

void AddBanner(Container& container) {
    auto& slot = container.Resolve<lobby::IMapsOverviewScreen>()->BannerSlot().AddChild("HalloweenBanner");
    const auto banner = slot.SetSize(lobby::IMapsOverviewScreen::kBannerSize).Add<HalloweenBanner>();
    banner->SetActive(false);
    container.Bind<IHalloweenBanner>().ToInstance(banner);
}

}  // namespace

void InstallHalloween(Container& application) {
    BindCampaignSettings<HalloweenCrmCampaignStaticData>(application, "halloween", core::GameFeature::Halloween);
    BindCampaignService<HalloweenService, IHalloweenService>(application);
    application.Bind<ICrmDecorationCurrencyModel, core::IAtoBRewardModel>().To<CrmDecorationCurrencyModel>();
    application.BindPerRequest<HalloweenCampaignStateMachine>();
}

void InstallHalloweenScene(frame::SceneContext& scene) {
    AddCampaignWidget<HalloweenWidgetView, IHalloweenWidgetView, hud::IAtoBRewardView>(scene, kHalloweenLook);
    AddBanner(scene.Container());
    scene.AddHiddenView<HalloweenMapTutorialView, IHalloweenMapTutorialView>(kit::Layer::Tutorial);
    scene.AddHiddenView<HalloweenTileTutorialView, IHalloweenTileTutorialView>(kit::Layer::Tutorial);
    scene.AddPopup<HalloweenCrmPopup, ICrmCampaignIntroPopup, ICrmCampaignInfoPopup>();
    scene.AddPopup<HalloweenWinPopup, ICrmCampaignWinPopup>();
    scene.AddPopup<HalloweenEndPopup, ICrmCampaignEndPopup>();

    scene.Container()
        .BindPerRequest<HalloweenWidgetController, HalloweenBannerController, HalloweenHandleStateTileController,
                        HalloweenMapTutorialController, HalloweenTileTutorialController,
                        AddCrmDecorationsCurrencyController>();
}

}  // namespace brim::liveops
