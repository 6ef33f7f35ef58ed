/*
 * Registers the hud's services, popups and controllers with the dependency container, in separate
 * functions so that a caller installs only the group it needs. The claims and the ad screens go
 * into the application's container, the popups and their controllers into that of a scene. A popup
 * is bound to its interface, through which its controller receives it.
 */
#include "hud/hud_installer.h"

#include "frame/controllers/scene_context.h"
#include "hud/ads/ad_controllers.h"
#include "hud/gifts/bonus_claims.h"
#include "hud/gifts/compensation_bonus_controller.h"
#include "hud/gifts/compensation_bonus_popup.h"
#include "hud/gifts/update_app_reward_popup_view.h"
#include "hud/panels/bottom_panel_controller.h"
#include "hud/panels/top_panel_controller.h"
#include "hud/popups/claim_popups.h"
#include "hud/popups/crm_popup.h"
#include "hud/popups/out_of_popups.h"
#include "hud/popups/rate_us_popup.h"
#include "hud/popups/settings_popup.h"
#include "hud/popups/spent_energy_popup.h"
#include "hud/popups/update_popup_view.h"

namespace brim::hud {

void InstallBonusClaims(Container& application) {
    // BonusClaims raises Paid on the LatePayments that it is given, and a listener hears it only
    // on that same object. It is therefore bound for the application, not per request.
    application.BindSelf<LatePayments>();
    application.Bind<IBonusClaims>().To<BonusClaims>();
}

void InstallAdScreens(Container& application) {
    application.BindPerRequest<AdRewardShowController, AdInterstitialShowController>();
}

void InstallUpdatePopup(frame::SceneContext& scene) {
    scene.AddPopup<UpdatePopupView, IUpdatePopup>();
    scene.Container().BindPerRequest<UpdatePopupController>();
}

void InstallLobbyPopups(frame::SceneContext& scene) {
    scene.AddPopup<SpentEnergyForColorTilePopup, ISpentEnergyForColorTilePopup>();
    scene.AddPopup<OutOfCoinsPopup, IOutOfCoinsPopup>();
    scene.AddPopup<OutOfEnergyPopup, IOutOfEnergyPopup>();
    // Both popups of this kind share one interface, so the names are what tells them apart.
    scene.AddPopup<CollectCoinsFromRVPopup, ICollectItemsFromRVPopup>("Coins");
    scene.AddPopup<CollectEnergyFromRVPopup, ICollectItemsFromRVPopup>("Energy");
    scene.AddPopup<SettingsPopup, ISettingsPopup>();
    scene.AddPopup<RateUsPopup, IRateUsPopup>();

    auto& container = scene.Container();
    container.BindPerRequest<TopPanelController, BottomPanelController>();
    container.BindPerRequest<VideoOfferServices, OutOfCoinsPopupController, OutOfEnergyPopupController,
                             CollectCoinsFromRVPopupController, CollectEnergyFromRVPopupController>();
    container.BindPerRequest<SettingsPopupController, RateUsPopupController>();
}

void InstallLobbyCrmAndGiftPopups(frame::SceneContext& scene) {
    scene.AddPopup<CrmPopup, ICrmPopup>();
    scene.AddPopup<UpdateAppRewardPopupView, IUpdateAppRewardPopup>();
    scene.AddPopup<CompensationBonusPopup, ICompensationBonusPopup>();
    // The gift controller creates a popup controller for each gift it offers. The binding per
    // request gives each of them a fresh one, with its own argument and result.
    scene.Container()
        .BindPerRequest<UpdateAppRewardPopupController, CompensationBonusController,
                        CompensationBonusPopupController>();
}

}  // namespace brim::hud
