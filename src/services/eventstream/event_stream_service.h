#pragma once

#include "net/account/game_session.h"
#include "services/eventstream/event_stream_contract.h"

namespace brim::services::telemetry {

// Passes the game's events to the stream, and keeps the stream's token in step with the login.
class EventStreamService final : public Object, public IEventStreamService {
public:
    EventStreamService(std::shared_ptr<net::GameSession> gameSession, std::shared_ptr<ITelemetryEventStream> stream)
        : _gameSession(std::move(gameSession)), _stream(std::move(stream)) {}

    Task<> Initialize(std::stop_token) override {
        _gameSession->SessionUpdated.Add(this, &EventStreamService::OnSessionUpdated);
        return CompletedTask();
    }

    void SendEvent(Event eventToSend) override {
        try {
            _stream->SendAsync(std::move(eventToSend));
        } catch (...) {
            // The events are log lines: reporting this would make another.
        }
    }

private:
    void OnSessionUpdated() {
        if (const auto token = _gameSession->TokenText(); token && !token->empty()) {
            _stream->UpdateSessionToken(token);
        }
    }

    const std::shared_ptr<net::GameSession> _gameSession;
    const std::shared_ptr<ITelemetryEventStream> _stream;
};

}  // namespace brim::services::telemetry
