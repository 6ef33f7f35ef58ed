#pragma once

#include <memory>
#include <stop_token>

#include "engine/async/task.h"
#include "engine/core/event.h"

namespace brim::net {

// Limits how many requests are on their way at once. A disabled one only counts them.
class HttpThrottler : public Object {
public:
    // A request's turn. It ends when the last copy is dropped.
    using RequestLock = std::shared_ptr<void>;

    HttpThrottler(bool enabled, int maxCount) : _enabled(enabled), _maxCount(maxCount) {}
    static std::shared_ptr<HttpThrottler> NullThrottler() { return std::make_shared<HttpThrottler>(false, 1); }

    // Waits for a turn, first come first served. The token cancels the wait.
    Task<RequestLock> AcquireRequestLock(std::stop_token token);
    int RequestsOnAir() const { return _requestsOnAir; }

private:
    void Release();

    bool _enabled;
    int _maxCount;
    int _requestsOnAir = 0;
    Event<> _released;
};

}  // namespace brim::net
