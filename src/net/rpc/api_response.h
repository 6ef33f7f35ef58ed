/*
 * Holds what came of a server call: its address, the HTTP exchange, the parsed result and, if it
 * failed, the exception. An error does not displace the result, so the reader decides which
 * matters: GetResult throws the stored error, while GetResultSafe returns the result regardless.
 */
#pragma once

#include <exception>

#include "net/http/http_response.h"
#include "net/rpc/rpc_address.h"
#include "net/rpc/uniform_response.h"

namespace brim::net {

// The outcome of one server call: the reply, the failure, or both when the server sent an error code.
template <class T = void>
class ApiResponse {
public:
    ApiResponse(net::RpcAddress rpcAddress, net::HttpResponse<std::string> httpResponse, UniformResponse<T> result,
                std::exception_ptr error = nullptr)
        : RpcAddress(std::move(rpcAddress)),
          HttpResponse(std::move(httpResponse)),
          _result(std::move(result)),
          _error(std::move(error)) {}

    // Outcomes of a call that was never made.
    static ApiResponse CreateDummy() { return Dummy(UniformResponse<T>::FromData({}), nullptr); }
    static ApiResponse CreateFailedDummy(std::exception_ptr error) { return Dummy({}, std::move(error)); }

    const std::exception_ptr& Error() const { return _error; }
    void EnsureSuccess() const {
        if (_error) {
            std::rethrow_exception(_error);
        }
    }

    const UniformResponse<T>& GetResult() const {
        EnsureSuccess();
        return _result;
    }
    // Does not look at the error, so check Error() first where an empty result would mislead.
    const UniformResponse<T>& GetResultSafe() const { return _result; }

    template <class TData>
    ApiResponse<TData> As() const {
        // The same exception goes along, so a failed call still fails after the conversion.
        return {RpcAddress, HttpResponse, _result.template As<TData>(), _error};
    }

    // These share their types' names, which is why the types are written with net:: in this class.
    net::RpcAddress RpcAddress;
    net::HttpResponse<std::string> HttpResponse;

private:
    static ApiResponse Dummy(UniformResponse<T> result, std::exception_ptr error) {
        return {{nullptr, "DummyRpcMethod", RequestPlacement::QueryString},
                net::HttpResponse<std::string>({HttpMethod::Get, "DummyUrl", {}, RequestPlacement::WebForms}),
                std::move(result),
                std::move(error)};
    }

    UniformResponse<T> _result;
    std::exception_ptr _error;
};

}  // namespace brim::net
