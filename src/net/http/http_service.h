#pragma once

#include <functional>
#include <iosfwd>
#include <memory>
#include <stop_token>
#include <vector>

#include "net/http/http_response.h"

namespace brim::net {

class HttpClientFactory;
class HttpThrottler;

using ByteArray = std::vector<std::uint8_t>;
using ByteStream = std::shared_ptr<std::istream>;

// Runs on the fresh client of a request before it is sent.
using ConfigureClient = std::function<void(platform::HttpClient&)>;

// Sends one request and gives its outcome as a value: a failed exchange is a response, not an error.
class IHttpService {
public:
    virtual ~IHttpService() = default;
    virtual Task<HttpResponse<std::string>> GetStringResponse(HttpRequest request, std::stop_token token = {},
                                                              ConfigureClient configureClient = {}) = 0;
    virtual Task<HttpResponse<ByteArray>> GetByteArrayResponse(HttpRequest request, std::stop_token token = {},
                                                               ConfigureClient configureClient = {}) = 0;
    virtual Task<HttpResponse<ByteStream>> GetStreamResponse(HttpRequest request, std::stop_token token = {},
                                                             ConfigureClient configureClient = {}) = 0;
};

// Paces, times and logs the requests. Only the exchange itself leaves the main thread.
class HttpService : public Object, public IHttpService {
public:
    HttpService(std::shared_ptr<HttpClientFactory> createClient, std::shared_ptr<HttpThrottler> throttler);

    Task<HttpResponse<std::string>> GetStringResponse(HttpRequest request, std::stop_token token = {},
                                                      ConfigureClient configureClient = {}) override;
    Task<HttpResponse<ByteArray>> GetByteArrayResponse(HttpRequest request, std::stop_token token = {},
                                                       ConfigureClient configureClient = {}) override;
    Task<HttpResponse<ByteStream>> GetStreamResponse(HttpRequest request, std::stop_token token = {},
                                                     ConfigureClient configureClient = {}) override;

    // For good: requests on their way fail, and those that wait or come later are cancelled.
    void Dispose() { _disposal.request_stop(); }

private:
    template <class T>
    using Reader = T (*)(const platform::HttpReply&);

    template <class T>
    Task<HttpResponse<T>> GetResponse(HttpRequest request, Reader<T> read, std::stop_token token,
                                      ConfigureClient configureClient);
    template <class T>
    Task<HttpResponse<T>> Execute(HttpRequest request, Reader<T> read, std::stop_token token,
                                  ConfigureClient configureClient);
    Task<platform::HttpReply> SendAsync(platform::HttpMessage message, std::stop_token token,
                                        ConfigureClient configureClient);

    std::shared_ptr<HttpClientFactory> _createClient;
    std::shared_ptr<HttpThrottler> _throttler;
    std::stop_source _disposal;
    int _requestCounter = 0;
};

}  // namespace brim::net
