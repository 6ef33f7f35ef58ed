/*
 * Gathers telemetry events into batches and passes them through interchangeable senders. Events go
 * from the dispatcher's buffer to its sender, whose callback tells whether the batch arrived; a
 * failure is raised as SendFailed. The storing proxy can stand between the dispatcher and another
 * sender to hold a failed batch for a retry.
 */
#pragma once

#include "frame/logging/batching.h"
#include "services/eventstream/event_stream_contract.h"

namespace brim::services::telemetry {

// Hands a batch to the sender when it is full, or when its first event has waited long enough. None is ever empty.
class BufferingEventDispatcher final : public Object, public IEventDispatcher {
public:
    explicit BufferingEventDispatcher(std::shared_ptr<IEventSender> sender) : _sender(std::move(sender)) {}

    void Dispatch(Event eventToDispatch) override { _buffer->Dispatch(std::move(eventToDispatch)); }
    void Flush() override { _buffer->Flush(); }
    void Dispose() { Flush(); }

    TimeSpan FlushDelay() const { return _buffer->FlushDelay; }
    void SetFlushDelay(TimeSpan delay) { _buffer->FlushDelay = delay; }
    int MaxQueueSize() const { return _buffer->MaxQueueSize; }
    void SetMaxQueueSize(int size) { _buffer->MaxQueueSize = size; }

private:
    using Buffer = frame::BufferingDispatcher<Event>;

    void Send(const frame::Batch<Event>& batch) {
        // The callback may come late, so it holds the dispatcher weakly and does nothing if that
        // is gone, while its own copy of the batch pointer keeps the events alive for SendFailed.
        _sender->SendEvents(*batch, [weak = Weak(this), batch](bool delivered) {
            if (const auto self = weak.lock(); self && !delivered) {
                self->SendFailed(*batch);
            }
        });
    }

    const std::shared_ptr<IEventSender> _sender;
    const std::shared_ptr<Buffer> _buffer =
        std::make_shared<Buffer>([this](const auto& batch, const auto&) { Send(batch); });
};

// Keeps one batch in flight. One that fails goes first when the next is handed over, and its callback waits till then.
class StoringEventSenderProxy final : public IEventSender {
public:
    explicit StoringEventSenderProxy(const std::shared_ptr<IEventSender>& sender)
        : _line(std::make_shared<Line>(
              [sender](const auto& batch, auto callback) { sender->SendEvents(*batch, std::move(callback)); })) {}

    void SendEvents(const EventList& eventsToSend, SendCallback callback) override {
        // The list is copied because the line may keep it after this call returns, when the
        // caller's reference may no longer be valid.
        _line->SendEvents(std::make_shared<EventList>(eventsToSend), std::move(callback));
    }
    std::size_t UnsentCount() const { return _line->UnsentCount(); }

private:
    using Line = frame::StoringSenderProxy<Event>;

    const std::shared_ptr<Line> _line;
};

class NullEventSender final : public IEventSender {
public:
    // Reports success before returning, so a dispatcher that uses this sender raises no failure.
    void SendEvents(const EventList&, SendCallback callback) override { callback(true); }
};

class DelegateEventSender final : public IEventSender {
public:
    using Action = std::function<void(const EventList&, SendCallback)>;

    explicit DelegateEventSender(Action action) : _action(std::move(action)) {}

    void SendEvents(const EventList& eventsToSend, SendCallback callback) override {
        // The action takes over the duty to call the callback; until it does, the dispatcher does
        // not learn the outcome.
        _action(eventsToSend, std::move(callback));
    }

private:
    Action _action;
};

}  // namespace brim::services::telemetry
