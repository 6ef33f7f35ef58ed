#pragma once

#include <memory>
#include <vector>

#include "net/rpc/api_response.h"

namespace brim::net {

class CommunicationPause;
class IApiLogger;
class IApiUriResolver;
class IDtoFormatter;
class IHttpService;

// How a call's request is written and its reply read.
struct CallFormat {
    DtoType ReplyType;
    BodyFormat Body;

    // Server error codes that come back as an unsuccessful result, not as a failure: the listed ones, or all.
    std::vector<std::int64_t> AllowedErrorCodes;
    bool IgnoreAllErrorCodes = false;
    bool IsUnwatched = false;  // No screen waits on it (`RequestExecutionParams::IsUnwatched`).
};

class IHttpClientConfigurator {
public:
    virtual ~IHttpClientConfigurator() = default;
    virtual void Configure(platform::HttpClient& client, const RpcAddress& rpcAddress) const = 0;
};

// Gives the client the address's time-out and headers, and keeps a GET from being answered out of a cache.
class DefaultHttpClientConfigurator : public Object, public IHttpClientConfigurator {
public:
    void Configure(platform::HttpClient& client, const RpcAddress& rpcAddress) const override;
};

class IApiRequestManager {
public:
    virtual ~IApiRequestManager() = default;

    // A failed exchange or a bad reply is carried in the response, not thrown.
    virtual Task<ApiResponse<>> MakeRawRequest(RpcAddress rpcAddress, Dto request, CallFormat format) = 0;
};

// Carries out one server call: sends it, reads the reply in its service's format, and reports each stage.
class ApiRequestManager : public Object, public IApiRequestManager {
public:
    ApiRequestManager(std::shared_ptr<IDtoFormatter> dtoFormatter, std::shared_ptr<IHttpService> httpService,
                      std::shared_ptr<IApiUriResolver> uriResolver, std::shared_ptr<IApiLogger> apiLogger,
                      std::shared_ptr<IHttpClientConfigurator> httpClientConfigurator,
                      std::shared_ptr<CommunicationPause> pause);

    Task<ApiResponse<>> MakeRawRequest(RpcAddress rpcAddress, Dto request, CallFormat format) override;

private:
    Task<HttpResponse<std::string>> ExecuteRequest(const RpcAddress& rpcAddress, const Dto& request,
                                                   const CallFormat& format);
    ApiResponse<> ReadReply(const RpcAddress& rpcAddress, const HttpResponse<std::string>& response,
                            const CallFormat& format);
    UniformResponse<> ProcessResponse(const IServerCommunicator& communicator, DtoType type,
                                      const std::string& responseString);

    std::shared_ptr<IDtoFormatter> _dtoFormatter;
    std::shared_ptr<IHttpService> _httpService;
    std::shared_ptr<IApiUriResolver> _uriResolver;
    std::shared_ptr<IApiLogger> _apiLogger;
    std::shared_ptr<IHttpClientConfigurator> _httpClientConfigurator;
    std::shared_ptr<CommunicationPause> _pause;
};

}  // namespace brim::net
