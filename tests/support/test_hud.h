/*
 * Puts the game's own HUD into a test: the application container gets the events, reward flights,
 * bonus claims and ads, then the scene gets its loading view, panels and popups.
 */
#pragma once

#include "frame/app/application_events.h"
#include "frame/controllers/scene_context.h"
#include "hud/hud_installer.h"
#include "hud/panels/panels_installer.h"
#include "hud/rewardflight/reward_flight_installer.h"
#include "liveops/stylemytile/style_my_tile_installer.h"
#include "lobby/views/loading_screen_view.h"
#include "services/ads/ads_installer.h"
#include "services/ads/video_reward_service_contract.h"

namespace brim::test {

// The real panels, popups, flights and ads. Bind the progress services and both audio interfaces first.
inline void InstallHud(Container& application, frame::SceneContext& scene) {
    application.BindSelf<frame::ApplicationEvents>();
    hud::InstallRewardFlights(application);
    hud::InstallBonusClaims(application);
    services::InstallAds(application);
    hud::InstallAdScreens(application);
    // The ads are bound just above, so the service can be resolved and started here, before any
    // view of the scene is added.
    application.Resolve<services::IVideoRewardService>()->Initialize({});

    // Added hidden, and bound as hud::ILoadingScreenView as well, so HUD code can reach it without
    // naming the lobby's class.
    scene.AddHiddenView<lobby::LoadingScreenView, hud::ILoadingScreenView>(kit::Layer::Loading);
    hud::InstallPanels(scene);
    hud::InstallLobbyPopups(scene);
    liveops::InstallExplanationPopup(scene);
    hud::InstallLobbyCrmAndGiftPopups(scene);
}

}  // namespace brim::test
