/*
 * Sends a request through a linked chain of handlers under one deadline. A copy of the client
 * enters SendInTime, which ties a stop source to the caller's token and arms a timer on it. The
 * request then passes from handler to handler through SendAsync, where disposal is checked, until
 * HttpClientHandler runs the blocking exchange on a worker. The reply comes back along the same
 * chain, with a body that can be copied to a stream or read as a string.
 */
#include "platform/http_pipeline.h"

#include <algorithm>
#include <sstream>

#include "engine/async/background.h"
#include "engine/async/cancellation.h"
#include "engine/text/number_format.h"
#include "engine/time/timer.h"

namespace brim::platform {
namespace {

// The client in front of the chain decides how long an exchange may take.
constexpr auto kNoTimeout = TimeSpan::FromSeconds(24 * 60 * 60);

// The client is taken by value, so its handler stays alive even if the caller's client goes first.
// `timeout` is declared after `abort` and so destroyed before it, because its callback refers to
// `abort`.
Task<HttpResponseMessage> SendInTime(HttpPipelineClient client, HttpMessage request, std::stop_token token) {
    const LinkedStopSource abort{token};
    Timer timeout;
    timeout.Once(client.Timeout, [&abort] { abort.RequestStop(); });
    try {
        co_return co_await client.Handler->SendAsync(std::move(request), abort.Token());
    } catch (const OperationCanceledException&) {
        // A time-out and the caller's own stop arrive as the same exception. It counts as a
        // time-out only while the caller's token is not stopped; if both happened, the
        // cancellation is passed on.
        if (abort.Token().stop_requested() && !token.stop_requested()) {
            throw TimeoutException("The request timed out.");
        }
        throw;
    }
}

}  // namespace

std::optional<std::string> HeaderValue(const HttpHeaders& headers, std::string_view name) {
    const auto lower = [](unsigned char letter) { return std::tolower(letter); };
    std::optional<std::string> joined;
    for (const auto& [key, value] : headers) {
        if (std::ranges::equal(key, name, {}, lower, lower)) {
            joined = joined ? *joined + ", " + value : value;
        }
    }
    return joined;
}

std::optional<std::int64_t> HttpBody::ContentLength() const {
    const auto declared = HeaderValue(Headers, "Content-Length");
    return declared ? ParseInt64(*declared) : ComputeLength();
}

Task<std::string> HttpBody::ReadAsStringAsync() const {
    const auto bytes = std::make_shared<std::ostringstream>();
    co_await CopyToAsync(bytes);
    co_return std::move(*bytes).str();
}

Task<> BufferedHttpBody::CopyToAsync(std::shared_ptr<std::ostream> target) const {
    if (!target->write(_bytes.data(), std::ssize(_bytes))) {
        throw IOException("The stream could not be written.");
    }
    co_return;
}

Task<HttpResponseMessage> HttpMessageHandler::SendAsync(HttpMessage request, std::stop_token cancellationToken) {
    if (_disposed) {
        throw InvalidOperationException("The HTTP handler has been disposed.");
    }
    // Set before Handle runs, so the inner handler is fixed while the first request is still under
    // way.
    _used = true;
    co_return co_await Handle(std::move(request), std::move(cancellationToken));
}

Task<HttpResponseMessage> HttpClientHandler::Handle(HttpMessage request, std::stop_token token) {
    return RunInBackground([client = HttpClient{.Timeout = kNoTimeout, .Proxy = Proxy}, request = std::move(request),
                            token = std::move(token)] { return SendKeepingHeaders(client, request, token); });
}

void DelegatingHandler::SetInnerHandler(std::shared_ptr<HttpMessageHandler> innerHandler) {
    if (HasBeenUsed()) {
        throw InvalidOperationException("The inner handler cannot change after the first request.");
    }
    _innerHandler = std::move(innerHandler);
}

void DelegatingHandler::Dispose() {
    HttpMessageHandler::Dispose();
    if (_innerHandler) {
        _innerHandler->Dispose();
    }
}

Task<HttpResponseMessage> DelegatingHandler::Handle(HttpMessage request, std::stop_token token) {
    if (!_innerHandler) {
        throw InvalidOperationException("The inner handler has not been set.");
    }
    // Goes through the inner handler's SendAsync, not its Handle, so that its disposed check and
    // used mark apply too.
    return _innerHandler->SendAsync(std::move(request), std::move(token));
}

Task<HttpResponseMessage> HttpPipelineClient::SendAsync(HttpMessage request, std::stop_token token) const {
    return SendInTime(*this, std::move(request), std::move(token));
}

}  // namespace brim::platform
