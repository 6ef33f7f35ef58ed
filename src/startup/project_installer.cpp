/*
 * Fills the application's container with the bindings that outlive single scenes.
 * InstallProjectContext runs the groups in a fixed order, from settings and foundations through
 * services and features to controllers and views. Many services are bound under a shared
 * interface, IService or IGameService, as well as their own, so the order of the calls is also the
 * order of the bindings within those shared lists. Moving a call can therefore change which
 * service comes first.
 */
#include "startup/project_installer.h"

#include "core/launch_date_service.h"
#include "core/target_frame_rate_service.h"
#include "core/timer_service.h"
#include "engine/kit/layer.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas.h"
#include "frame/frame_installer.h"
#include "homestead/homestead_installer.h"
#include "homestead/scene/homestead_scene_controller.h"
#include "hud/audio/audio_initialize_controller.h"
#include "hud/audio/mixer_audio_manager.h"
#include "hud/hud_installer.h"
#include "hud/rewardflight/reward_flight_installer.h"
#include "hud/views/spinner_screen_view.h"
#include "hud/widgets/anywhere_click.h"
#include "hud/widgets/swipe_tap_detect.h"
#include "liveops/analytics/analytics_for_campaigns_service.h"
#include "liveops/campaign_installers.h"
#include "liveops/crm/crm_installer.h"
#include "liveops/stylemytile/style_my_tile_installer.h"
#include "lobby/flow/load_scene_controller.h"
#include "lobby/flow/main_game_scene_controller.h"
#include "lobby/tutorial/tutorial_installer.h"
#include "lobby/views/loading_screen_view.h"
#include "net/features/game_features_config.h"
#include "net/http/proxy_service.h"
#include "net/http/remote_downloader.h"
#include "net/net_installer.h"
#include "net/segments/segment_features_service.h"
#include "progress/progress_installer.h"
#include "services/ads/ads_installer.h"
#include "services/analytics/analytics_installer.h"
#include "services/eventstream/event_stream_installer.h"
#include "services/notifications/notifications_installer.h"
#include "services/telemetry/remote_log.h"
#include "startup/chain/auth_controller.h"
#include "startup/chain/initialize_controllers.h"
#include "startup/chain/load_controllers.h"
#include "startup/chain/root_controller.h"
#include "startup/chain/root_game_controller.h"
#include "startup/chain/server_copy_takeover.h"
#include "startup/chain/start_session_controller.h"
#include "startup/features/load_game_features_controller.h"
#include "startup/game_initializer.h"
#include "tiles/tiles_installer.h"
#include "voting/voting_installer.h"

namespace brim::startup {
namespace {

using frame::IGameService;
using frame::IService;

// Only the network settings need the server's address, so it is moved on to them; an empty one
// means offline play.
void InstallSettings(Container& c, std::optional<std::string> serverUrl) {
    net::InstallCommunicationSettings(c, std::move(serverUrl));
    progress::InstallProgressSettings(c);
    tiles::InstallLevelData(c);
}

void InstallFoundation(Container& c) {
    frame::InstallFrame(c);
    progress::InstallLocalStorage(c);
    c.Bind<frame::IGameInitializer>().To<GameInitializer>();
    // Bound under its own class as well as the interface, because GameInitializer's constructor
    // asks for the concrete LoggingInitializer.
    c.Bind<LoggingInitializer, frame::ILoggingInitializer>().To<LoggingInitializer>();
    c.Bind<net::IRemoteDownloader>().To<net::RemoteDownloader>();
    c.Bind<hud::IAudioManager, hud::IViewAudioManager>().To<hud::MixerAudioManager>();
    hud::InstallRewardFlights(c);
}

void InstallModels(Container& c) {
    progress::InstallProgressModels(c);
    lobby::InstallTutorialModel(c);
    tiles::InstallTileModels(c);
}

void InstallDeviceServices(Container& c) {
    // The double binding lets code ask for the timer by its own interface, while whoever gathers
    // every IService finds it too. The other such lines in this file work in the same way.
    c.Bind<IService, core::ITimerService>().To<core::TimerService>();
    c.Bind<IService, services::IAnalyticsForCampaignsService>().To<liveops::AnalyticsForCampaignsService>();
    services::InstallAds(c);
    hud::InstallAdScreens(c);
    c.Bind<IService, core::ILaunchDateService>().To<core::LaunchDateService>();
    progress::InstallProgressServices(c);
    // Bound under its own interface alone, so it does not appear among the IService bindings
    // around it.
    c.Bind<net::IGameFeaturesConfigService>().To<net::GameFeaturesConfigService>();
    c.Bind<IService, core::ITargetFrameRateService>().To<core::TargetFrameRateService>();
}

void InstallServerServices(Container& c) {
    net::InstallSegmentFeatureApis(c);
    // This one joins the IGameService list, not the IService list, and stands in it ahead of the
    // features' game services, which are installed later.
    c.Bind<IGameService, net::ISegmentFeaturesService>().To<net::SegmentFeaturesService>();
    net::InstallNetworkEntities(c);
    c.Bind<IService, net::IProxyService>().To<net::ProxyService>();
    net::InstallAuthService(c);
    net::WireConveyor(c);
    net::InstallUserBonuses(c);
    hud::InstallBonusClaims(c);
    net::InstallSegmentedData(c);
    c.BindSelf<lobby::SaveUserDataCommand>().PerRequest();
    // Not per request, unlike the command above: what NoteLaunchRecord stores before the launch
    // chooses a record must still be there when Watch is called on the object after the launch.
    c.BindSelf<ServerCopyTakeover>();
}

void InstallReporting(Container& c) {
    services::InstallEventStream(c);
    services::InstallAnalytics(c);
}

// After the features, whose game services start first and whose reminders are asked first.
void InstallLastGameServices(Container& c) {
    c.Bind<IGameService, services::telemetry::IKibanaService>().To<services::telemetry::KibanaService>();
    services::InstallNotifications(c);
}

void InstallControllers(Container& c) {
    // Per request, so each resolution builds a fresh controller and none inherits the progress or
    // result of an earlier one. RootController is the one that GameInitializer creates and starts;
    // without it, start-up ends in an exception.
    c.BindPerRequest<RootController, InitializeController, AuthController, lobby::LoadSceneController, LoadController,
                     LoadUserDataController, LoadGameFeaturesController, RootGameController,
                     InitializeGameServiceController, StartSessionController, hud::AudioInitializeController>();
    c.BindPerRequest<lobby::MainGameSceneController, homestead::HomesteadSceneController>();
    c.BindPerRequest<lobby::SaveDataController, hud::AnywhereClickHandlerController, hud::SwipeTapDetectController>();
}

// A view that outlives every scene, made on first use.
template <class TView>
std::shared_ptr<TView> MakeOverlay(Container&) {
    // The canvas hangs from the persistent root, so loading a scene in Single mode does not take
    // it away. Each view type gets a canvas of its own, both in the Loading layer, with a child
    // node named after the type and stretched to fill it. The container parameter is unused and
    // only gives the function the shape that ToMethod is handed.
    return ui::AddCanvas(Scenes::Persistent(), "Canvas", kit::Order(kit::Layer::Loading))
        .AddChild(TypeId::Of<TView>().Name())
        .Stretch()
        .template Add<TView>();
}

// Both views are bound by their interfaces, so the code that shows them need not know the concrete
// classes.
void InstallViews(Container& c) {
    c.Bind<hud::ILoadingScreenView>().ToMethod(MakeOverlay<lobby::LoadingScreenView>);
    c.Bind<hud::ISpinnerScreenView>().ToMethod(MakeOverlay<hud::SpinnerScreenView>);
}

}  // namespace

// Runs once for each launch, on that run's container, before any scene is registered or loaded:
// the scenes' entry points resolve what is bound here. The address is taken by value and moved
// into the first step, so it must not be read after that.
void InstallProjectContext(Container& application, std::optional<std::string> serverUrl) {
    InstallSettings(application, std::move(serverUrl));
    InstallFoundation(application);
    InstallModels(application);
    InstallDeviceServices(application);
    InstallServerServices(application);
    InstallReporting(application);
    voting::InstallVotingProject(application);
    voting::InstallVotingOtherProject(application);
    liveops::InstallCrmCampaigns(application);
    liveops::InstallStyleMyTile(application);
    // Before the campaigns, so that Homestead comes ahead of them wherever both are bound: its game service starts
    // first, its tokens' model precedes their currency's, and the analytics name its quest first.
    homestead::InstallHomesteadProject(application);
    // The campaigns' game services are bound here, so they still come before the ones that the
    // next call adds.
    liveops::InstallCampaigns(application);
    InstallLastGameServices(application);
    InstallControllers(application);
    InstallViews(application);
}

}  // namespace brim::startup
