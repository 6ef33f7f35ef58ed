#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/errors.h"

namespace brim::net {

// The mark of a failure that the game can recover from.
struct AppException : Exception {
    using Exception::Exception;
};

struct NetworkException : AppException {
    NetworkException(const std::string& message, std::exception_ptr inner, std::string requestUri,
                     std::optional<int> statusCode = {});

    std::string RequestUri;
    std::optional<int> StatusCode;
};

// The server gave no usable HTTP response. `IsLocal` says that the device decided so.
struct NoResponseException : NetworkException {
    explicit NoResponseException(const std::string& message, std::exception_ptr inner = nullptr,
                                 std::string requestUri = {}, bool isLocal = true, std::optional<int> statusCode = {});

    bool IsLocal;
};

// An exchange with the server that was cut short where the allowance of the player's time ran out. Unlike a time-out,
// it does not say that the server has stalled.
struct AllowanceSpentException : AppException {
    using AppException::AppException;
};

// A body that its reply format cannot read.
struct InvalidResponseException : AppException {
    using AppException::AppException;
};

struct ExPair;

// The server answered, but not with what was asked for.
struct ApiResponseException : AppException {
    explicit ApiResponseException(const std::string& message, std::string uri = {});
    ApiResponseException(std::string uri, std::int64_t errorCode);
    ApiResponseException(const std::string& message, std::exception_ptr inner, std::string uri, std::int64_t errorCode);

    // Throws what the first pair with this error's code makes of it.
    void TryWrap(const std::vector<ExPair>& exPairs) const;

    std::string Uri;
    std::int64_t ErrorCode = 0;
};

struct ExPair {
    int Code = 0;
    std::function<std::exception_ptr(const ApiResponseException&)> ExceptionFunc;
};

struct BadResponseException : ApiResponseException {
    explicit BadResponseException(const std::string& responseString) : ApiResponseException(responseString) {}
    BadResponseException(const std::string& responseString, std::exception_ptr exception)
        : ApiResponseException(responseString, std::move(exception), {}, 0) {}
};

// The server's error codes that the game reacts to.
namespace ResponseErrorCode {
inline constexpr std::int64_t RefreshTokenExpired = -1102;
inline constexpr std::int64_t SessionNotValid = -1104;
inline constexpr std::int64_t AlreadySentToVote = 40003;
inline constexpr std::int64_t PairsNotFound = 40405;
inline constexpr std::int64_t NoPairsContent = 40421;
inline constexpr std::array AuthErrors = {RefreshTokenExpired, SessionNotValid};
}  // namespace ResponseErrorCode

// Whether the error is the server asking for a new login.
bool IsAuthError(const std::exception_ptr& error);

}  // namespace brim::net
