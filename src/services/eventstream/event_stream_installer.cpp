/*
 * Wires the event stream together in the container: the game-facing service, the stream, the
 * dispatcher, the storage and the sender. Two of these need more than a plain binding and are
 * built by functions, the sender because it depends on the server's address and the stream because
 * its configuration may be absent.
 */
#include "services/eventstream/event_stream_installer.h"

#include "engine/resources/resources.h"
#include "net/http/http_client_factory.h"
#include "net/http/http_settings.h"
#include "net/rpc/dto_formatter.h"
#include "net/rpc/uri_resolver.h"
#include "services/eventstream/event_batching.h"
#include "services/eventstream/event_stream.h"
#include "services/eventstream/event_stream_service.h"
#include "services/eventstream/event_stream_settings.h"
#include "services/eventstream/events_storage.h"

namespace brim::services {
namespace {

using namespace telemetry;

// The address and the settings are read once, when the sender is built; a base address that
// changes later does not reach it.
std::shared_ptr<IEventSender> MakeSender(Container& c) {
    const auto baseUrl = c.Resolve<net::IApiUriResolver>()->BaseUrl();
    if (baseUrl.empty()) {
        return std::make_shared<NullEventSender>();  // Offline.
    }
    const auto settings = c.Resolve<services::EventStreamStaticSettings>();
    const auto http = c.Resolve<net::IClientHttpSettings>();
    // Plain concatenation: no slash is put between the base address and the endpoint, so one of
    // the two strings has to bring it.
    const EventStreamHttpSettings target{baseUrl + settings->Endpoint, baseUrl + settings->AuthEndpoint,
                                         http->CoreHttpSettings().HttpTimeout()};
    // The client source is a function, so that each batch gets a client of its own. The list of
    // minimal response times also sets how many retries there are.
    return std::make_shared<HttpEventSender>(
        std::make_shared<EventStreamHttpSettings>(target),
        std::make_shared<EventStreamHttpContentCreator>(c.Resolve<net::serialization::IDtoFormatter>(),
                                                        settings->CompressionMode),
        [clients = c.Resolve<net::HttpClientFactory>()] { return clients->Create(); }, c.Resolve<SessionTokenHolder>(),
        std::make_shared<HttpRequestSendStrategy>(http->MinimalResponseTimesInMs()));
}

// The game binds no EventsConfiguration, so every event goes out as it is.
std::shared_ptr<TelemetryEventStream> MakeStream(Container& c) {
    // TryResolve gives the stream a null configuration when none is bound, which turns off both
    // sampling and enrichment.
    return std::make_shared<TelemetryEventStream>(c.Resolve<IAmbientContext>(), c.Resolve<IEventDispatcher>(),
                                                  c.Resolve<IEventsStorage>(), c.Resolve<EventStreamSettings>(),
                                                  c.TryResolve<EventsConfiguration>(), c.Resolve<SessionTokenHolder>());
}

}  // namespace

void InstallEventStream(Container& container) {
    container.BindInstance(resources::LoadSettings<services::EventStreamStaticSettings>("event_stream"));
    container.Bind<frame::IService, IEventStreamService>().To<EventStreamService>();
    container.Bind<ITelemetryEventStream>().ToMethod(MakeStream);
    container.Bind<IAmbientContext>().To<services::AmbientContext>();
    container.Bind<IEventDispatcher>().To<BufferingEventDispatcher>();
    // Failed events wait in memory only, so those not sent again are gone when the storage is.
    container.Bind<IEventsStorage>().To<InMemoryEventsStorage>();
    container.Bind<IEventSender>().ToMethod(MakeSender);
    container.BindSelf<EventStreamSettings>();
    // The stream writes the token and the sender reads it, so both must be given the same holder.
    container.BindSelf<SessionTokenHolder>();
}

}  // namespace brim::services
