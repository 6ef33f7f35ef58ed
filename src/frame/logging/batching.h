#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/time/timer.h"
#include "frame/app/main_thread_system_clock.h"

// The two stages between items that trickle in and a sender of batches. Any thread may use them; hold both by
// shared_ptr.
namespace brim::frame {

// A batch that is sent again is the very same object.
template <class T>
using Batch = std::shared_ptr<const std::vector<T>>;

// Sends a batch, and later tells whether it arrived.
template <class T>
using ProcessAsyncDelegate = std::function<void(Batch<T> items, std::function<void(bool)> callback)>;

// Cuts a batch when it is full, or when its first item has waited long enough.
template <class T>
class BufferingDispatcher : public Object {
public:
    explicit BufferingDispatcher(ProcessAsyncDelegate<T> sender) : _sender(std::move(sender)) {}

    void Dispatch(T item) {
        const std::scoped_lock lock(_syncRoot);
        _queue.push_back(std::move(item));
        if (std::ssize(_queue) >= MaxQueueSize) {
            Flush();
        } else if (_queue.size() == 1) {
            StartTimer();
        }
    }

    void Flush() {
        // Held through the hand-over, which keeps the batches of different threads in order.
        const std::scoped_lock lock(_syncRoot);
        ++_flushCount;
        if (!_queue.empty()) {
            _sender(std::make_shared<std::vector<T>>(std::exchange(_queue, {})), [](bool) {});
        }
    }

    TimeSpan FlushDelay = TimeSpan::FromSeconds(10);
    int MaxQueueSize = 10;

private:
    // Timers belong to the main thread. One whose batch has gone already does nothing.
    void StartTimer() {
        MainThreadSystemClock::Post(WhileThisBatchFills([](BufferingDispatcher& self) {
            self._timer.Once(self.FlushDelay, self.WhileThisBatchFills(&BufferingDispatcher::Flush));
        }));
    }

    std::function<void()> WhileThisBatchFills(std::function<void(BufferingDispatcher&)> action) {
        return [weak = Weak(this), flushCount = _flushCount, action] {
            if (const auto self = weak.lock()) {
                const std::scoped_lock lock(self->_syncRoot);
                if (self->_flushCount == flushCount) {
                    action(*self);
                }
            }
        };
    }

    std::vector<T> _queue;
    ProcessAsyncDelegate<T> _sender;
    std::recursive_mutex _syncRoot;  // A sender may itself dispatch, by logging.
    Timer _timer;
    std::uint64_t _flushCount = 0;
};

// Keeps one batch in flight, and the rest waiting in order. A batch that fails goes back to the head of the line,
// to be tried again when the next one is handed over.
template <class T>
class StoringSenderProxy : public Object {
public:
    // While nothing gets through, the oldest batches behind the head make room.
    static constexpr std::size_t kMaxWaiting = 200;

    explicit StoringSenderProxy(ProcessAsyncDelegate<T> eventSender) : _eventSender(std::move(eventSender)) {}

    void SendEvents(Batch<T> events, std::function<void(bool)> callback) {
        std::unique_lock lock(_mutex);
        _queue.push_back({std::move(events), std::move(callback)});
        if (_queue.size() > kMaxWaiting) {
            _queue.erase(_queue.begin() + 1);
        }
        lock.unlock();
        TrySend();
    }

    // Without the batch in flight.
    std::size_t UnsentCount() {
        const std::scoped_lock lock(_mutex);
        return _queue.size() - (_isSending ? 1 : 0);
    }

private:
    struct StoredEvent {
        Batch<T> Events;
        std::function<void(bool)> Callback;
    };

    void TrySend() {
        std::unique_lock lock(_mutex);
        if (_isSending || _queue.empty()) {
            return;
        }
        _isSending = true;
        const auto head = _queue.front();
        lock.unlock();
        _eventSender(head.Events, [self = Shared(this), head](bool arrived) { self->OnSent(head, arrived); });
    }

    void OnSent(const StoredEvent& head, bool arrived) {
        std::unique_lock lock(_mutex);
        _isSending = false;
        if (arrived) {
            _queue.pop_front();
            lock.unlock();
            head.Callback(true);
            TrySend();
        }
    }

    ProcessAsyncDelegate<T> _eventSender;
    std::mutex _mutex;
    std::deque<StoredEvent> _queue;  // The batch in flight stays at the head.
    bool _isSending = false;
};

}  // namespace brim::frame
