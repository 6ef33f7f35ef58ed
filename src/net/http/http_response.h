#pragma once

#include <cstdint>
#include <exception>
#include <optional>
#include <string>

#include "net/http/http_request.h"

namespace brim::net {

// How a request ended, whatever its body was read as: successful, failed, or cancelled before it was sent.
class HttpOutcome {
public:
    explicit HttpOutcome(HttpRequest request) : Request(std::move(request)) {}
    HttpOutcome(HttpRequest request, std::exception_ptr failure, std::int64_t responseTime,
                std::optional<int> statusCode);

    bool IsSuccessful() const { return !Exception && StatusCode; }
    bool IsFailed() const { return Exception != nullptr; }
    bool IsCanceled() const { return !Exception && !StatusCode; }

    // The outcome was decided on the device.
    bool IsLocalException() const { return !StatusCode; }

    // Null for a successful response.
    std::exception_ptr Error() const;
    void EnsureSuccess() const;
    std::string GetExceptionSafe() const;

    HttpRequest Request;
    std::int64_t ResponseTime = -1;  // In milliseconds.
    std::optional<int> StatusCode;
    std::exception_ptr Exception;

protected:
    std::string Summarize(std::string_view result) const;
};

// An outcome with the reply's body: text, bytes or a stream.
template <class T>
class HttpResponse : public HttpOutcome {
public:
    using HttpOutcome::HttpOutcome;
    HttpResponse(HttpRequest request, T result, std::int64_t responseTime, int statusCode)
        : HttpOutcome(std::move(request), nullptr, responseTime, statusCode), _result(std::move(result)) {}
    // A reply whose status failed the check, with the body that came with it.
    HttpResponse(HttpRequest request, std::exception_ptr failure, T result, std::int64_t responseTime, int statusCode)
        : HttpOutcome(std::move(request), std::move(failure), responseTime, statusCode), _result(std::move(result)) {}

    const T& GetResult() const {
        EnsureSuccess();
        return _result;
    }
    const T& GetResultSafe() const { return _result; }

    std::string ToString() const {
        if constexpr (std::is_same_v<T, std::string>) {
            return Summarize(_result);
        }
        return Summarize({});
    }

private:
    T _result{};
};

}  // namespace brim::net
