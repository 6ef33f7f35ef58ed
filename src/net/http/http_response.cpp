#include "net/http/http_response.h"

#include <fmt/format.h>

#include "net/secrets.h"
#include "platform/device.h"

namespace brim::net {

HttpOutcome::HttpOutcome(HttpRequest request, std::exception_ptr failure, std::int64_t responseTime,
                         std::optional<int> statusCode)
    : Request(std::move(request)), ResponseTime(responseTime), StatusCode(statusCode), Exception(std::move(failure)) {
    // Some devices make up a "not found" when they have no network at all.
    if (Exception && StatusCode == 404 && !platform::Device::IsAnyNetworkInterfaceUp()) {
        StatusCode.reset();
    }
}

std::exception_ptr HttpOutcome::Error() const {
    return IsCanceled() ? std::make_exception_ptr(OperationCanceledException("HttpRequest canceled.")) : Exception;
}

void HttpOutcome::EnsureSuccess() const {
    if (const auto error = Error()) {
        std::rethrow_exception(error);
    }
}

std::string HttpOutcome::GetExceptionSafe() const {
    return Exception ? Describe(Exception) : "";
}

std::string HttpOutcome::Summarize(std::string_view result) const {
    auto text = fmt::format("Uri: {0}", Request.Uri);
    if (!Request.Query.empty()) {
        text += fmt::format("\nForm: {0}", Request.Query);
    }
    text += fmt::format("\nResponse {}: ", StatusCode ? fmt::format("({0})", *StatusCode) : "");
    if (!result.empty()) {
        text.append("\n").append(result);
    }
    if (Exception) {
        text += "\nException --> " + GetExceptionSafe();
    }
    return MaskSecrets(text);
}

}  // namespace brim::net
