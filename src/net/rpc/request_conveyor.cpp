/*
 * Sends a server call through a chain of steps that ends in the request manager. Run builds the
 * chain and awaits it, and its Outcome may be empty if a step returned nothing. Open and Contain
 * settle that Outcome for the caller: Open throws on a failure, while Contain puts it in the
 * response.
 */
#include "net/rpc/request_conveyor.h"

#include "net/app_exception.h"

namespace brim::net {
namespace {

std::exception_ptr ImproperStep() {
    return std::make_exception_ptr(NoResponseException("Improper conveyor step implementation"));
}

}  // namespace

Task<Dto> IRequestConveyor::MakeRequest(DtoType replyType, RpcAddress rpcAddress, RequestFactory requestDtoFactory,
                                        RequestExecutionParams reqParams, BodyFormat body) {
    co_return (co_await Open(Run(rpcAddress, requestDtoFactory, reqParams, {replyType, body}))).Data;
}

Task<UniformResponse<>> IRequestConveyor::Open(Task<Outcome> call) {
    Outcome response;
    try {
        // Only an AppException is turned into a missing response; other exceptions pass through.
        response = co_await call;
    } catch (const AppException&) {
        // To the caller, a step that refuses the call is a server that does not answer.
    }
    if (!response) {
        std::rethrow_exception(ImproperStep());
    }
    // Throws if the response carries an error.
    co_return response->GetResult();
}

Task<ApiResponse<>> IRequestConveyor::Contain(RpcAddress rpcAddress, Task<Outcome> call) {
    // Stands when the chain returns nothing; a thrown exception replaces it below.
    auto failure = ImproperStep();
    try {
        if (auto response = co_await call) {
            co_return std::move(*response);
        }
    } catch (...) {
        failure = std::current_exception();
    }
    const HttpRequest unsent(rpcAddress.HttpMethod, rpcAddress.RpcMethod, {}, RequestPlacement::WebForms);
    // The HTTP part gets the general error, and the real cause goes in the last argument.
    co_return ApiResponse<>(rpcAddress, {unsent, ImproperStep(), 0, std::nullopt}, {}, failure);
}

Task<IRequestConveyor::Outcome> RequestConveyor::Run(RpcAddress rpcAddress, RequestFactory requestDtoFactory,
                                                     RequestExecutionParams reqParams, CallFormat format) {
    // The call's parameters overrule whatever the format said.
    format.IsUnwatched = reqParams.IsUnwatched;
    const auto chain = Decorate([=, this] { return Send(rpcAddress, requestDtoFactory, format); }, reqParams);
    // The steps start from the main-thread queue, never inside the caller's own call.
    co_await Yield();
    co_return co_await chain();
}

Task<IRequestConveyor::Outcome> RequestConveyor::Send(RpcAddress rpcAddress, RequestFactory requestDtoFactory,
                                                      CallFormat format) {
    // The factory runs on each send, so a repeated attempt asks it for the request again.
    co_return co_await _apiRequestManager->MakeRawRequest(rpcAddress, requestDtoFactory(), format);
}

AsyncCall<IRequestConveyor::Outcome> RequestConveyor::Decorate(AsyncCall<Outcome> func,
                                                               RequestExecutionParams reqParams) const {
    // Each step wraps those before it, so the last runs first: steps A and B give B, then A, then
    // the send.
    for (const auto& step : Steps) {
        func = [step, inner = std::move(func), reqParams] { return step->Process(inner, reqParams); };
    }
    return func;
}

}  // namespace brim::net
