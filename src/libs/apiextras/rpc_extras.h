#pragma once

#include "net/rpc/api_logger.h"
#include "net/rpc/api_request_manager.h"

// Alternatives to the pieces that the game binds along the road of a server call.
namespace brim::libs {

// A no-cache address gets its time-out and a Cache-Control header, and nothing else: not even its own headers.
class CacheControlHttpClientConfigurator : public net::DefaultHttpClientConfigurator {
public:
    void Configure(platform::HttpClient& client, const net::RpcAddress& rpcAddress) const override;
};

class EmptyHttpClientConfigurator : public Object, public net::IHttpClientConfigurator {
public:
    void Configure(platform::HttpClient&, const net::RpcAddress&) const override {}
};

// The game's own lines, outside any log group and with the details at Debug.
class DefaultApiLogger : public net::ApiLogger {
public:
    DefaultApiLogger() : ApiLogger(frame::LogLevel::Debug, 0) {}
};

// For servers that wrap every reply in {"service": {...}, "data": ...}. A failed reply still carries its data.
class CommonServerCommunicator : public net::ServerCommunicator {
public:
    net::UniformResponse<> ProcessResponse(net::DtoType type,
                                           const net::ResponseDataDelegate& responseDataDelegate) const override;
    net::UniformResponse<> ProcessErrorResponse(const net::ResponseDataDelegate& responseDataDelegate) const override;
};

}  // namespace brim::libs
