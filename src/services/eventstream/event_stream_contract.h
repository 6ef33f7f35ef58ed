#pragma once

#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/event.h"
#include "engine/data/shape.h"
#include "frame/service.h"

// The telemetry event stream. An event goes from a stream, which samples and enriches it, to a dispatcher, which
// collects batches, to a sender. Events may be sent from any thread; everything is set up on the main one.
namespace brim::services::telemetry {

// Only the fields go on the wire.
struct Event {
    std::string Name;
    Json Fields = Json::object();
};

using EventList = std::vector<Event>;
using SendCallback = std::function<void(bool delivered)>;

// Supplies the values that describe the player and the device.
class IAmbientContext {
public:
    virtual ~IAmbientContext() = default;

    virtual int UserSeed() const = 0;
    // Null when it has none.
    virtual Json GetValue(const std::string& key) const = 0;
};

class IEventInterceptor {
public:
    virtual ~IEventInterceptor() = default;
    virtual Event Process(Event event) = 0;
};

class IEventStream {
public:
    virtual ~IEventStream() = default;

    virtual void SendAsync(Event eventToSend) = 0;
    virtual void Flush() = 0;

    void SendImmediatelyAsync(Event eventToSend) {
        SendAsync(std::move(eventToSend));
        Flush();
    }
};

class ITelemetryEventStream : public virtual IEventStream {
public:
    // Dispatches the events of the failed batches again, as they are.
    virtual void SendStoredEvents() = 0;
    virtual void UpdateSessionToken(std::optional<std::string> sessionToken) = 0;

    engine::Event<const EventList&> SendFailed;
};

class IEventDispatcher {
public:
    virtual ~IEventDispatcher() = default;

    virtual void Dispatch(Event eventToDispatch) = 0;
    virtual void Flush() = 0;

    engine::Event<const EventList&> SendFailed;
};

class IEventSender {
public:
    virtual ~IEventSender() = default;

    // Must return quickly: the dispatcher holds its lock meanwhile.
    virtual void SendEvents(const EventList& eventsToSend, SendCallback callback) = 0;
};

// Keeps failed batches. Loading takes the events out.
class IEventsStorage {
public:
    virtual ~IEventsStorage() = default;

    virtual EventList LoadEvents() = 0;
    virtual void SaveEvents(const EventList& events) = 0;
};

// The game's way in. It never fails.
class IEventStreamService : public virtual frame::IService {
public:
    virtual void SendEvent(Event eventToSend) = 0;
};

namespace Events {
inline const Event BEFORE_SESSION{"BEFORE_SESSION"};
inline const Event LOGGED_IN{"LOGGED_IN"};
}  // namespace Events

}  // namespace brim::services::telemetry
