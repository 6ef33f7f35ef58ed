#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "net/recovery/exec.h"
#include "net/rpc/api_request_manager.h"

namespace brim::net {

struct RequestExecutionParams {
    bool IsRetryAllowed = false;
    bool IsSessionLess = false;  // Registration and login, for which no new login is tried.
    // No screen waits on it, as on a save: the allowance of the player's time neither cuts it nor refuses it.
    bool IsUnwatched = false;
};

// Makes the request object, anew for each attempt.
using RequestFactory = std::function<Dto()>;

// The factory of a request that is the same every time.
template <class T>
RequestFactory Sending(T request) {
    return [dto = Dto::Of(std::move(request))] { return dto; };
}

// The single entry through which the game's server APIs send their calls. T is the record of the reply.
class IRequestConveyor {
public:
    virtual ~IRequestConveyor() = default;

    // Fails with NoResponseException, BadResponseException, or ApiResponseException for a server error code.
    template <class T>
    Task<std::shared_ptr<T>> MakeRequest(RpcAddress rpcAddress, RequestFactory requestDtoFactory,
                                         RequestExecutionParams reqParams = {}, BodyFormat body = {}) {
        co_return (co_await MakeRequest(kDtoType<T>, rpcAddress, requestDtoFactory, reqParams, body)).template As<T>();
    }
    Task<Dto> MakeRequest(DtoType replyType, RpcAddress rpcAddress, RequestFactory requestDtoFactory,
                          RequestExecutionParams reqParams = {}, BodyFormat body = {});

    // The same, except that an allowed error code comes back as an unsuccessful result.
    template <class T>
    Task<UniformResponse<T>> MakeRequestSafe(RpcAddress rpcAddress, RequestFactory requestDtoFactory,
                                             RequestExecutionParams reqParams,
                                             std::vector<std::int64_t> allowedErrorCodes, BodyFormat body = {}) {
        const auto call = Open(Run(rpcAddress, requestDtoFactory, reqParams, {kDtoType<T>, body, allowedErrorCodes}));
        co_return (co_await call).template As<T>();
    }

    // Never fails: whatever went wrong is carried in the response.
    template <class T>
    Task<ApiResponse<T>> MakeRawRequest(RpcAddress rpcAddress, RequestFactory requestDtoFactory,
                                        RequestExecutionParams reqParams = {}, bool ignoreErrorCodes = false) {
        const CallFormat format{.ReplyType = kDtoType<T>, .IgnoreAllErrorCodes = ignoreErrorCodes};
        const auto call = Contain(rpcAddress, Run(rpcAddress, requestDtoFactory, reqParams, format));
        co_return (co_await call).template As<T>();
    }

    // What a chain of steps gives: a step that swallows a failure may be left without a response.
    using Outcome = std::optional<ApiResponse<>>;

protected:
    virtual Task<Outcome> Run(RpcAddress rpcAddress, RequestFactory requestDtoFactory, RequestExecutionParams reqParams,
                              CallFormat format) = 0;

private:
    static Task<UniformResponse<>> Open(Task<Outcome> call);
    static Task<ApiResponse<>> Contain(RpcAddress rpcAddress, Task<Outcome> call);
};

class IRequestConveyorStep {
public:
    using Outcome = IRequestConveyor::Outcome;

    virtual ~IRequestConveyorStep() = default;

    // `func` starts the inner part of the chain.
    virtual Task<Outcome> Process(AsyncCall<Outcome> func, RequestExecutionParams reqParams) = 0;
};

// Wraps the request manager's call in its steps, the first one innermost.
class RequestConveyor : public Object, public IRequestConveyor {
public:
    explicit RequestConveyor(std::shared_ptr<IApiRequestManager> apiRequestManager)
        : _apiRequestManager(std::move(apiRequestManager)) {}

    std::vector<std::shared_ptr<IRequestConveyorStep>> Steps;

private:
    Task<Outcome> Run(RpcAddress rpcAddress, RequestFactory requestDtoFactory, RequestExecutionParams reqParams,
                      CallFormat format) override;
    Task<Outcome> Send(RpcAddress rpcAddress, RequestFactory requestDtoFactory, CallFormat format);
    AsyncCall<Outcome> Decorate(AsyncCall<Outcome> func, RequestExecutionParams reqParams) const;

    std::shared_ptr<IApiRequestManager> _apiRequestManager;
};

}  // namespace brim::net
