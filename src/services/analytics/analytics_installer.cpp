/*
 * Puts the analytics services and what they need into the container. The two settings objects are
 * loaded and bound as finished instances, the analytics one only after its addresses have been
 * fitted to the communication settings. The rest is bound by type, the services under the
 * interfaces they are asked for by.
 */
#include "services/analytics/analytics_installer.h"

#include "engine/resources/resources.h"
#include "net/communication_settings.h"
#include "platform/attribution_sdk.h"
#include "platform/messaging_sdk.h"
#include "services/analytics/analytics_service.h"
#include "services/analytics/analytics_settings.h"
#include "services/analytics/application_events_observer.h"
#include "services/analytics/attribution_service.h"
#include "services/analytics/messaging_service.h"
#include "services/analytics/tile_inventory_model.h"

namespace brim::services {
namespace {

std::shared_ptr<AnalyticsSettings> LoadAnalyticsSettings(const net::CommunicationSettings& server) {
    const auto settings = resources::LoadSettings<AnalyticsSettings>("analytics");
    // Clearing an address switches its use off further on: the manager then logs events without
    // posting them, and the service skips the lookup of the public address.
    for (auto* url : {&settings->DebugEndPointUrl, &settings->ProdEndPointUrl, &settings->IpEchoUrl}) {
        if (!server.EnableServerCommunication) {
            url->clear();
        } else if (url->find("://") == std::string::npos) {
            // A bare "events" becomes ProdUrlBase followed by "events"; no slash is added between
            // them.
            url->insert(0, server.ProdUrlBase);
        }
    }
    return settings;
}

}  // namespace

void InstallAnalytics(Container& container) {
    container.BindInstance(LoadAnalyticsSettings(*container.Resolve<net::CommunicationSettings>()));
    container.BindInstance(resources::LoadSettings<AttributionSettings>("attribution"));
    container.BindSelf<platform::AttributionSdk>();
    container.BindSelf<platform::MessagingSdk>();
    container.Bind<ITileInventoryModel>().To<TileInventoryModel>();
    container.Bind<frame::IService, IAppsFlyerService>().To<AppsFlyerService>();
    container.Bind<frame::IService, IAnalyticsService, IPopupAnalytics>().To<AnalyticsService>();
    container.Bind<frame::IObserver>().To<ApplicationEventsObserver>();
    container.Bind<frame::IService, IBrazeService>().To<BrazeService>();
}

}  // namespace brim::services
