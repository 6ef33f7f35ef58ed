#include "net/http/http_throttler.h"

#include "engine/async/cancellation.h"

namespace brim::net {

Task<HttpThrottler::RequestLock> HttpThrottler::AcquireRequestLock(std::stop_token token) {
    if (_enabled) {
        while (_requestsOnAir >= _maxCount) {
            co_await Next(_released, token);
        }
        ThrowIfStopRequested(token);
    }
    ++_requestsOnAir;
    co_return RequestLock(nullptr, [self = Shared(this)](void*) { self->Release(); });
}

void HttpThrottler::Release() {
    --_requestsOnAir;
    _released();
}

}  // namespace brim::net
