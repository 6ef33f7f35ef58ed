#pragma once

#include "services/eventstream/ambient_context.h"
#include "services/eventstream/http_event_sender.h"

namespace brim::services {

// assets/settings/event_stream.json
struct EventStreamStaticSettings {
    std::optional<std::string> EventsConfig;  // Where event definitions would be. The game has none.
    // Both follow the server's base address.
    std::string Endpoint;
    std::string AuthEndpoint;
    services::telemetry::HttpContentCompressionMode CompressionMode{};

    void Fields(FieldList& fields) {
        fields("EventsConfig", EventsConfig);
        fields("Endpoint", Endpoint);
        fields("AuthEndpoint", AuthEndpoint);
        fields("CompressionMode", CompressionMode);
    }
};

// What the game can tell the event stream about the player. Only event definitions would ask.
class AmbientContext final : public services::telemetry::AmbientValues {
public:
    void SetSessionId(std::string sessionId) { Set("session_id", std::move(sessionId)); }
    void ClearSessionId() { Clear("session_id"); }
};

}  // namespace brim::services
