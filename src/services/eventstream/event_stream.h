#pragma once

#include "services/eventstream/events_configuration.h"

namespace brim::services::telemetry {

struct SessionTokenHolder;

// Decides whether an event is sent, enriches it and hands it to the dispatcher. It needs all four of its pieces.
// Throws ArgumentException for an event that the configuration lacks.
class EventStream : public Object, public virtual IEventStream {
public:
    EventStream(std::shared_ptr<IAmbientContext> ambientContext, std::shared_ptr<IEventDispatcher> dispatcher,
                std::shared_ptr<const EventStreamSettings> settings,
                std::shared_ptr<const EventsConfiguration> configuration)
        : _context(std::move(ambientContext)),
          _dispatcher(std::move(dispatcher)),
          _settings(std::move(settings)),
          _configuration(std::move(configuration)) {}

    void SendAsync(Event eventToSend) override;
    void Flush() override { _dispatcher->Flush(); }

    std::shared_ptr<IEventInterceptor> BeforeEnrichInterceptor;
    std::shared_ptr<IEventInterceptor> BeforeDispatchInterceptor;

protected:
    virtual bool IsEligible(const Event& event) const;

    const std::shared_ptr<IAmbientContext> _context;
    const std::shared_ptr<IEventDispatcher> _dispatcher;
    const std::shared_ptr<const EventStreamSettings> _settings;
    const std::shared_ptr<const EventsConfiguration> _configuration;
};

// The game's stream. It does without a context, settings or a configuration, and stores the batches that fail.
class TelemetryEventStream final : public EventStream, public ITelemetryEventStream {
public:
    TelemetryEventStream(std::shared_ptr<IAmbientContext> context, std::shared_ptr<IEventDispatcher> dispatcher,
                         std::shared_ptr<IEventsStorage> storage, std::shared_ptr<const EventStreamSettings> settings,
                         std::shared_ptr<const EventsConfiguration> configuration,
                         std::shared_ptr<SessionTokenHolder> sessionTokenHolder);

    void SendStoredEvents() override;
    void UpdateSessionToken(std::optional<std::string> sessionToken) override;
    void Dispose() { _dispatcher->SendFailed.RemoveAll(this); }

private:
    bool IsEligible(const Event& event) const override;
    void OnSendFailed(const EventList& events);

    const std::shared_ptr<IEventsStorage> _storage;
    const std::shared_ptr<SessionTokenHolder> _sessionTokenHolder;
};

class NullEventStream final : public IEventStream {
public:
    void SendAsync(Event) override {}
    void Flush() override {}
};

}  // namespace brim::services::telemetry
