/*
 * Runs an event through an eligibility check, a first interceptor, enrichment and a second
 * interceptor before the dispatcher gets it. The derived stream also listens for batches the
 * dispatcher could not send, stores them, and on request feeds them straight back to the
 * dispatcher.
 */
#include "services/eventstream/event_stream.h"

#include "services/eventstream/http_event_sender.h"

namespace brim::services::telemetry {

void EventStream::SendAsync(Event eventToSend) {
    if (!IsEligible(eventToSend)) {
        return;
    }
    if (BeforeEnrichInterceptor) {
        eventToSend = BeforeEnrichInterceptor->Process(std::move(eventToSend));
    }
    if (_configuration && _context) {
        // Looks the definition up by the current name, which the interceptor above may have
        // changed since IsEligible sampled the event.
        eventToSend = _configuration->DefinitionOf(eventToSend).Enrich(eventToSend, *_context);
    }
    if (BeforeDispatchInterceptor) {
        eventToSend = BeforeDispatchInterceptor->Process(std::move(eventToSend));
    }
    _dispatcher->Dispatch(std::move(eventToSend));
}

bool EventStream::IsEligible(const Event& event) const {
    if (!_settings->IsEnabled) {
        return false;
    }
    // The lookup comes before the sampling test, so an unknown event throws even with sampling
    // off.
    const auto& definition = _configuration->DefinitionOf(event);
    return !_settings->IsSamplingEnabled || definition.Samples(*_context);
}

TelemetryEventStream::TelemetryEventStream(std::shared_ptr<IAmbientContext> context,
                                           std::shared_ptr<IEventDispatcher> dispatcher,
                                           std::shared_ptr<IEventsStorage> storage,
                                           std::shared_ptr<const EventStreamSettings> settings,
                                           std::shared_ptr<const EventsConfiguration> configuration,
                                           std::shared_ptr<SessionTokenHolder> sessionTokenHolder)
    : EventStream(std::move(context), std::move(dispatcher), std::move(settings), std::move(configuration)),
      _storage(std::move(storage)),
      _sessionTokenHolder(std::move(sessionTokenHolder)) {
    // Uses the base's member, because the dispatcher parameter has already been moved from.
    // Dispose takes the handler off again.
    _dispatcher->SendFailed.Add(this, &TelemetryEventStream::OnSendFailed);
}

bool TelemetryEventStream::IsEligible(const Event& event) const {
    // Without a configuration or settings the event passes, and IsEnabled is not consulted.
    if (!_configuration || !_settings) {
        return true;
    }
    if (!_settings->IsEnabled || !_settings->IsSamplingEnabled) {
        return _settings->IsEnabled;
    }
    const auto& definition = _configuration->DefinitionOf(event);
    return !_context || definition.Samples(*_context);
}

void TelemetryEventStream::SendStoredEvents() {
    // Skips SendAsync on purpose: a context value that changed since the first enrichment would
    // make Enrich throw.
    for (auto& event : _storage->LoadEvents()) {
        _dispatcher->Dispatch(std::move(event));
    }
}

void TelemetryEventStream::UpdateSessionToken(std::optional<std::string> sessionToken) {
    _sessionTokenHolder->SessionToken = std::move(sessionToken);
}

void TelemetryEventStream::OnSendFailed(const EventList& events) {
    // Stored before the event is raised, so a handler that calls SendStoredEvents finds this batch
    // too.
    _storage->SaveEvents(events);
    SendFailed(events);
}

}  // namespace brim::services::telemetry
