/*
 * Wires up a telemetry event stream from one plain config. The constructor builds the HTTP
 * settings, content creator, send strategy and sender, then sets the limits of the buffering
 * dispatcher that sits on top of the sender. Resolve hands out streams over these parts, so the
 * streams have one dispatcher, one storage and one ambient context between them. The sender is
 * given the same session token holder as the streams.
 */
#pragma once

#include "services/eventstream/ambient_context.h"
#include "services/eventstream/event_batching.h"
#include "services/eventstream/event_stream.h"
#include "services/eventstream/events_storage.h"
#include "services/eventstream/http_event_sender.h"

namespace brim::services::telemetry {

struct EventStreamConfig {
    // This and EventsConfiguration start null, and the container hands both on as they are, so the
    // caller fills them in first.
    std::shared_ptr<net::serialization::IDtoFormatter> DtoFormatter;
    std::shared_ptr<const telemetry::EventsConfiguration> EventsConfiguration;
    std::string Endpoint;
    std::string AuthEndpoint;
    double DispatchFlushDelayInSeconds = 10;
    int DispatchMaxQueueSize = 10;
    TimeSpan HttpTimeout = TimeSpan::FromSeconds(100);
    std::vector<int> HttpMinimalResponseTimesInMs = {100, 200, 300, 500, 700};
    HttpEventSender::ClientSource HttpClientSource;
    HttpContentCompressionMode ContentCompressionMode = HttpContentCompressionMode::None;
};

// Builds a whole stream for a program that has no container of its own.
class SimpleContainer {
public:
    explicit SimpleContainer(const EventStreamConfig& config)
        : EventsConfiguration(config.EventsConfiguration),
          EventStreamHttpSettings(
              new telemetry::EventStreamHttpSettings{config.Endpoint, config.AuthEndpoint, config.HttpTimeout}),
          EventStreamHttpContentCreator(
              new telemetry::EventStreamHttpContentCreator(config.DtoFormatter, config.ContentCompressionMode)),
          HttpRequestSendStrategy(new telemetry::HttpRequestSendStrategy(config.HttpMinimalResponseTimesInMs)),
          EventSender(new HttpEventSender(EventStreamHttpSettings, EventStreamHttpContentCreator,
                                          config.HttpClientSource, SessionTokenHolder, HttpRequestSendStrategy)) {
        // The limits are set on the shared dispatcher, so they hold for the resolved streams
        // together and not for each one.
        EventDispatcher->SetFlushDelay(TimeSpan::FromSeconds(config.DispatchFlushDelayInSeconds));
        EventDispatcher->SetMaxQueueSize(config.DispatchMaxQueueSize);
    }

    // Another stream over the same pieces.
    std::shared_ptr<TelemetryEventStream> Resolve() const {
        return std::make_shared<TelemetryEventStream>(AmbientContext, EventDispatcher, EventsStorage,
                                                      EventStreamSettings, EventsConfiguration, SessionTokenHolder);
    }

    // The order of these members matters, since C++ initializes them as declared, whatever the
    // constructor's list says. SessionTokenHolder and the three HTTP parts must stand before
    // EventSender, and EventSender before EventDispatcher, or a pointer would be read before it is
    // built.
    const std::shared_ptr<const telemetry::EventsConfiguration> EventsConfiguration;
    // Inside the class the member hides the type of the same name, hence the telemetry:: prefix.
    const std::shared_ptr<telemetry::AmbientContext> AmbientContext{new telemetry::AmbientContext};
    const std::shared_ptr<telemetry::SessionTokenHolder> SessionTokenHolder{new telemetry::SessionTokenHolder};
    const std::shared_ptr<telemetry::EventStreamHttpSettings> EventStreamHttpSettings;
    const std::shared_ptr<IEventStreamHttpContentCreator> EventStreamHttpContentCreator;
    const std::shared_ptr<IHttpRequestSendStrategy> HttpRequestSendStrategy;
    const std::shared_ptr<IEventSender> EventSender;
    const std::shared_ptr<BufferingEventDispatcher> EventDispatcher{new BufferingEventDispatcher(EventSender)};
    const std::shared_ptr<IEventsStorage> EventsStorage{new InMemoryEventsStorage};
    const std::shared_ptr<telemetry::EventStreamSettings> EventStreamSettings{new telemetry::EventStreamSettings};
};

}  // namespace brim::services::telemetry
