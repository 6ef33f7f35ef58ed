#pragma once

#include <cstdint>
#include <iosfwd>
#include <memory>

#include "platform/http_client.h"

// HTTP through a chain of handlers, for callers that put stages of their own around each exchange.
// The chain runs on the main thread; only the exchange at its end goes to a worker.
namespace brim::platform {

// Every value under the name, whatever its case, joined by ", ".
std::optional<std::string> HeaderValue(const HttpHeaders& headers, std::string_view name);

// The body of a reply, with the headers that describe it. It may be read more than once.
class HttpBody : public Object {
public:
    explicit HttpBody(HttpHeaders headers) : Headers(std::move(headers)) {}

    virtual Task<> CopyToAsync(std::shared_ptr<std::ostream> target) const = 0;
    virtual std::optional<std::int64_t> ComputeLength() const = 0;

    // As the headers declare it, else as computed.
    std::optional<std::int64_t> ContentLength() const;
    Task<std::string> ReadAsStringAsync() const;

    HttpHeaders Headers;
};

class BufferedHttpBody : public HttpBody {
public:
    explicit BufferedHttpBody(std::string bytes, HttpHeaders headers = {})
        : HttpBody(std::move(headers)), _bytes(std::move(bytes)) {}

    Task<> CopyToAsync(std::shared_ptr<std::ostream> target) const override;
    std::optional<std::int64_t> ComputeLength() const override { return std::ssize(_bytes); }

private:
    std::string _bytes;
};

struct HttpResponseMessage {
    void EnsureSuccessStatusCode() const { HttpReply{.StatusCode = StatusCode}.EnsureSuccessStatusCode(); }

    int StatusCode = 0;
    std::string Version = "1.1";
    HttpHeaders Headers;
    std::shared_ptr<HttpBody> Content = std::make_shared<BufferedHttpBody>("");
};

// HttpClient::Send, keeping the reply's version and all its headers.
HttpResponseMessage SendKeepingHeaders(const HttpClient& client, const HttpMessage& message,
                                       const std::stop_token& token);

// One stage of a chain. Once disposed, it fails every request.
class HttpMessageHandler : public Object {
public:
    Task<HttpResponseMessage> SendAsync(HttpMessage request, std::stop_token cancellationToken = {});
    virtual void Dispose() { _disposed = true; }

protected:
    virtual Task<HttpResponseMessage> Handle(HttpMessage request, std::stop_token token) = 0;
    bool HasBeenUsed() const { return _used; }

private:
    bool _used = false;
    bool _disposed = false;
};

// The end of a chain: the exchange itself.
class HttpClientHandler : public HttpMessageHandler {
public:
    std::optional<std::string> Proxy;

protected:
    Task<HttpResponseMessage> Handle(HttpMessage request, std::stop_token token) override;
};

// Passes each request to an inner handler, which is fixed by the first request and disposed with this one.
class DelegatingHandler : public HttpMessageHandler {
public:
    explicit DelegatingHandler(std::shared_ptr<HttpMessageHandler> innerHandler = nullptr)
        : _innerHandler(std::move(innerHandler)) {}

    void SetInnerHandler(std::shared_ptr<HttpMessageHandler> innerHandler);
    void Dispose() override;

protected:
    Task<HttpResponseMessage> Handle(HttpMessage request, std::stop_token token) override;

private:
    std::shared_ptr<HttpMessageHandler> _innerHandler;
};

// Sends through a chain that it shares with other clients. The time-out covers every stage.
struct HttpPipelineClient {
    Task<HttpResponseMessage> SendAsync(HttpMessage request, std::stop_token token = {}) const;

    std::shared_ptr<HttpMessageHandler> Handler;
    TimeSpan Timeout = TimeSpan::FromSeconds(100);
};

}  // namespace brim::platform
