/*
 * Ties the network interfaces to their concrete classes in the application container. The install
 * functions record bindings and resolve nothing themselves, so the lines within one can name a
 * class before the classes it depends on. WireConveyor is different: it resolves two objects and
 * joins them, so it has to run after InstallNetworkEntities, which binds both.
 */
#include "net/net_installer.h"

#include "net/account/authentication_api.h"
#include "net/account/device_identifiers.h"
#include "net/account/install_identity.h"
#include "net/account/login_service.h"
#include "net/account/user_data_service.h"
#include "net/bonuses/user_bonus_api.h"
#include "net/bonuses/user_bonus_service.h"
#include "net/communication_settings.h"
#include "net/http/http_client_factory.h"
#include "net/http/http_service.h"
#include "net/http/http_throttler.h"
#include "net/http/network_status_monitor.h"
#include "net/recovery/execution_strategies.h"
#include "net/rpc/api_logger.h"
#include "net/rpc/communication_pause.h"
#include "net/rpc/conveyor_steps.h"
#include "net/rpc/json_formatter.h"
#include "net/rpc/uri_resolver.h"
#include "net/segments/segment_features_api.h"
#include "net/segments/segmented_data_service.h"

namespace brim::net {

void InstallCommunicationSettings(Container& container, std::optional<std::string> baseUrl) {
    // An absent address is passed on as it is; ForServer makes the choice between a server and
    // offline play.
    container.BindInstance(CommunicationSettings::ForServer(std::move(baseUrl)));
}

void InstallSegmentFeatureApis(Container& container) {
    container.Bind<IGdprDataApi>().To<GdprDataApi>();
    container.Bind<ISegmentFeaturesDataApi>().To<SegmentFeaturesDataApi>();
}

void InstallNetworkEntities(Container& container) {
    // The constructor's six arguments are all bound below in this function: the pause, the client
    // configurator, the URI resolver, the formatter, the HTTP service and the logger. Keep them
    // together when one is moved.
    container.BindSelf<ApiRequestManager>();
    container.BindSelf<RepeatRequestConveyorStep>();
    container.BindSelf<ExpiredSessionTokenRequestConveyorStep>();
    container.BindSelf<EnableCommunicationConveyorStep>();
    container.BindSelf<CommunicationPause>();
    container.BindInstance(HttpThrottler::NullThrottler());
    container.Bind<IClientHttpSettings>().ToInstance(ClientHttpSettings::Default());
    container.Bind<IHttpClientConfigurator>().To<DefaultHttpClientConfigurator>();
    container.Bind<INetworkStatusMonitor>().To<NetworkStatusMonitor>();
    container.Bind<IApiUriResolver>().To<UriResolver>();
    container.Bind<IRequestConveyor>().To<Requester>();
    // One binding serves two interfaces that share a short name, one here and one in
    // serialization, so another formatter has to implement both.
    container.Bind<IDtoFormatter, serialization::IDtoFormatter>().To<JsonFormatter>();
    container.Bind<IHttpService>().To<HttpService>();
    container.Bind<IApiLogger>().To<ApiLogger>();
    container.Bind<ILoginService>().To<LoginService>();
    container.Bind<IUserDataService>().To<UserDataService>();
    // Its one field is the pointer to the login service, so users lose nothing by not sharing an
    // instance.
    container.Bind<IExecutionStrategies>().To<ExecutionStrategies>().PerRequest();
    container.BindSelf<ProxyInfoProvider>();
    container.BindSelf<HttpClientFactory>();
}

void InstallAuthService(Container& container) {
    container.BindSelf<net::GameSession>();
    container.BindSelf<InstallIdentity>();
    container.Bind<IAuthenticationApi>().To<AuthenticationApi>();
    container.Bind<IPlayerDataApi>().To<PlayerDataApi>();
    container.BindSelf<AndroidRegisterRequestFactory>();
    container.Bind<IStandaloneRegistrationServiceApi>().To<StandaloneAndroidRegistrationServiceApi>().PerRequest();
    container.Bind<IAndroidDeviceIdProvider>().To<AndroidDeviceIdProvider>().PerRequest();
    container.Bind<IAndroidSerialNumberProvider>().To<AndroidSerialNumberProvider>().PerRequest();
    container.Bind<IAdvertisingIdProvider>().To<AdvertisingIdProvider>();
    container.Bind<frame::IService, IAdvertisingIdProviderService>().To<AdvertisingIdProviderService>();
    container.Bind<frame::IService>().To<RestoreUserSessionService>();
}

void WireConveyor(Container& container) {
    // A setter hands over the login service, so the step that later handles calls must be the very
    // object resolved here. A binding that made a new step for each request would leave the others
    // without this executor.
    container.Resolve<ExpiredSessionTokenRequestConveyorStep>()->SetLoginExecutor(container.Resolve<ILoginService>());
}

void InstallUserBonuses(Container& container) {
    container.Bind<IUserBonusApi>().To<UserBonusApi>().OnlyFor<IUserBonusService>();
    container.Bind<IUserBonusService>().To<UserBonusService>();
}

void InstallSegmentedData(Container& container) {
    container.Bind<ISegmentedDataApi>().To<SegmentedDataApi>().OnlyFor<ISegmentedDataService>();
    container.Bind<ISegmentedDataService>().To<SegmentedDataService>();
}

}  // namespace brim::net
