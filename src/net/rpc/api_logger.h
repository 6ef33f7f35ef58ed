#pragma once

#include "frame/logging/entry.h"
#include "net/http/http_response.h"
#include "net/rpc/rpc_address.h"
#include "net/rpc/uniform_response.h"

namespace brim::net {

// Hears of each stage of every server call.
class IApiLogger {
public:
    using Response = HttpResponse<std::string>;

    virtual ~IApiLogger() = default;
    virtual void OnStart(const RpcAddress& rpcAddress, const Dto& request) = 0;
    virtual void OnExecuted(const Response& response) = 0;
    virtual void OnProcessed(const RpcAddress& rpcAddress, const Dto& request, const Response& response,
                             const UniformResponse<>& apiResponse) = 0;
    virtual void OnInvalidResponse(const RpcAddress& rpcAddress, const Dto& request, const Response& response,
                                   const std::exception_ptr& error) = 0;
};

// Two short lines for a call that goes well; requests and replies in full at Trace, or when it does not.
class ApiLogger : public Object, public IApiLogger {
public:
    ApiLogger();

    static std::string TryGetCmd(const Dto& request) { return request.TypeName(); }

    void OnStart(const RpcAddress& rpcAddress, const Dto& request) override;
    void OnExecuted(const Response& response) override;
    void OnProcessed(const RpcAddress& rpcAddress, const Dto& request, const Response& response,
                     const UniformResponse<>& apiResponse) override;
    void OnInvalidResponse(const RpcAddress& rpcAddress, const Dto& request, const Response& response,
                           const std::exception_ptr& error) override;

protected:
    ApiLogger(frame::LogLevel detailLevel, frame::LogCategory category)
        : _detailLevel(detailLevel), _category(category) {}

private:
    frame::LogCategory Category() const;

    frame::LogLevel _detailLevel;
    std::optional<frame::LogCategory> _category;  // None: the network group.
};

// "NotFound" for 404; the number for a rare status, and nothing for none.
std::string StatusName(std::optional<int> status);

// Indented JSON for the log, without the members that hold their default and with the tokens masked. Never throws.
namespace ObjectDumper {
std::string Dump(const Dto& request);
std::string Dump(const UniformResponse<>& response);
}  // namespace ObjectDumper

}  // namespace brim::net
