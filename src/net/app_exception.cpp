/*
 * Builds the exceptions that carry a failed call's address and code, and sorts failures by that
 * code. TryWrap exchanges a coded answer for a more specific exception through a table that the
 * caller supplies, while IsAuthError looks inside a stored exception for one of the codes in
 * AuthErrors.
 */
#include "net/app_exception.h"

#include <algorithm>

namespace brim::net {

NetworkException::NetworkException(const std::string& message, std::exception_ptr inner, std::string requestUri,
                                   std::optional<int> statusCode)
    : AppException(message, std::move(inner)), RequestUri(std::move(requestUri)), StatusCode(statusCode) {}

NoResponseException::NoResponseException(const std::string& message, std::exception_ptr inner, std::string requestUri,
                                         bool isLocal, std::optional<int> statusCode)
    : NetworkException(message, std::move(inner), std::move(requestUri), statusCode), IsLocal(isLocal) {}

ApiResponseException::ApiResponseException(const std::string& message, std::string uri)
    : AppException(message), Uri(std::move(uri)) {
    // A message of blanks alone finds no other character and is rejected too. The constructors
    // that take a code skip this check.
    if (message.find_first_not_of(" \t\r\n") == std::string::npos) {
        throw ArgumentException("message shouldn't be empty");
    }
}

ApiResponseException::ApiResponseException(std::string uri, std::int64_t errorCode)
    : ApiResponseException("Server returned following error code: " + std::to_string(errorCode), nullptr,
                           std::move(uri), errorCode) {}

ApiResponseException::ApiResponseException(const std::string& message, std::exception_ptr inner, std::string uri,
                                           std::int64_t errorCode)
    : AppException(message, std::move(inner)), Uri(std::move(uri)), ErrorCode(errorCode) {}

void ApiResponseException::TryWrap(const std::vector<ExPair>& exPairs) const {
    // Without a matching pair the method returns normally, so the caller still has the original
    // error to deal with.
    if (const auto pair = std::ranges::find(exPairs, ErrorCode, &ExPair::Code); pair != exPairs.end()) {
        std::rethrow_exception(pair->ExceptionFunc(*this));
    }
}

bool IsAuthError(const std::exception_ptr& error) {
    try {
        // Rethrowing is how the type behind an exception_ptr is found, and types derived from
        // ApiResponseException match as well. The pointer must not be null, as the standard leaves
        // rethrowing a null one undefined.
        std::rethrow_exception(error);
    } catch (const ApiResponseException& refusal) {
        return std::ranges::count(ResponseErrorCode::AuthErrors, refusal.ErrorCode) > 0;
    } catch (...) {
        return false;
    }
}

}  // namespace brim::net
