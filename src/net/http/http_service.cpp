#include "net/http/http_service.h"

#include <sstream>

#include <fmt/format.h>

#include "engine/async/cancellation.h"
#include "frame/logging/logger.h"
#include "net/http/http_client_factory.h"
#include "net/http/http_throttler.h"
#include "net/http/stopwatch.h"

namespace brim::net {
namespace {

using platform::HttpReply;

const auto Log = frame::LogManager::GetLogger("HttpService");

std::string ReadText(const HttpReply& reply) {
    return reply.Text();
}

ByteArray ReadBytes(const HttpReply& reply) {
    return {reply.Body.begin(), reply.Body.end()};
}

ByteStream ReadStream(const HttpReply& reply) {
    return std::make_shared<std::istringstream>(reply.Body);
}

}  // namespace

HttpService::HttpService(std::shared_ptr<HttpClientFactory> createClient, std::shared_ptr<HttpThrottler> throttler)
    : _createClient(std::move(createClient)), _throttler(std::move(throttler)) {}

template <class T>
Task<HttpResponse<T>> HttpService::GetResponse(HttpRequest request, Reader<T> read, std::stop_token token,
                                               ConfigureClient configureClient) {
    if (request.Method < HttpMethod::Get || request.Method > HttpMethod::Put) {
        throw NotSupportedException("The HTTP method is not supported.");
    }
    HttpThrottler::RequestLock turn;
    try {
        ThrowIfStopRequested(_disposal.get_token());
        turn = co_await _throttler->AcquireRequestLock(_disposal.get_token());
    } catch (const OperationCanceledException&) {
        co_return HttpResponse<T>(std::move(request));
    }
    co_return co_await Execute(std::move(request), read, token, std::move(configureClient));
}

template <class T>
Task<HttpResponse<T>> HttpService::Execute(HttpRequest request, Reader<T> read, std::stop_token token,
                                           ConfigureClient configureClient) {
    const int number = ++_requestCounter;
    Log.TraceFormat("HTTP Request #{0} sending...", number);
    const Stopwatch stopwatch;
    std::optional<int> status;
    // A server that refuses says why in the body, which is kept with the failure.
    std::optional<T> refusal;
    try {
        const auto reply = co_await SendAsync(
            {.Method = request.Method, .Url = request.Uri, .Content = request.GetContent()}, token, configureClient);
        status = reply.StatusCode;
        if (request.EnsureResponseHasSuccessStatusCode && !reply.IsSuccessStatusCode()) {
            try {
                refusal = read(reply);
            } catch (const Exception&) {
            }
            reply.EnsureSuccessStatusCode();
        }
        Log.TraceFormat("HTTP Request #{0} response read in {1}ms", number, stopwatch.ElapsedMilliseconds());
        co_return HttpResponse<T>(request, read(reply), stopwatch.ElapsedMilliseconds(), reply.StatusCode);
    } catch (...) {
        const auto elapsed = stopwatch.ElapsedMilliseconds();
        const auto* format = status ? "HTTP request <?#{0} ?>@{1} failed status code check. Duration <?{2}?>ms"
                                    : "HTTP request <?#{0} ?>@{1} failed after <?{2}?>ms";
        Log.Error(fmt::format(fmt::runtime(format), number, request.Uri, elapsed), std::current_exception());
        if (refusal) {
            co_return HttpResponse<T>(request, std::current_exception(), std::move(*refusal), elapsed, *status);
        }
        co_return HttpResponse<T>(request, std::current_exception(), elapsed, status);
    }
}

Task<HttpReply> HttpService::SendAsync(platform::HttpMessage message, std::stop_token token,
                                       ConfigureClient configureClient) {
    const LinkedStopSource linked{_disposal.get_token(), token};
    auto client = _createClient->Create();
    if (configureClient) {
        configureClient(client);
    }
    co_return co_await client.SendAsync(std::move(message), linked.Token());
}

Task<HttpResponse<std::string>> HttpService::GetStringResponse(HttpRequest request, std::stop_token token,
                                                               ConfigureClient configureClient) {
    return GetResponse(std::move(request), ReadText, std::move(token), std::move(configureClient));
}

Task<HttpResponse<ByteArray>> HttpService::GetByteArrayResponse(HttpRequest request, std::stop_token token,
                                                                ConfigureClient configureClient) {
    return GetResponse(std::move(request), ReadBytes, std::move(token), std::move(configureClient));
}

Task<HttpResponse<ByteStream>> HttpService::GetStreamResponse(HttpRequest request, std::stop_token token,
                                                              ConfigureClient configureClient) {
    return GetResponse(std::move(request), ReadStream, std::move(token), std::move(configureClient));
}

}  // namespace brim::net
