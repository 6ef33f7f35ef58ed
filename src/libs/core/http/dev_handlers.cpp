#include "libs/core/http/dev_handlers.h"

#include <fmt/format.h>

#include "engine/time/precise_stopwatch.h"
#include "engine/time/timer.h"
#include "frame/logging/logger.h"
#include "net/rpc/api_logger.h"
#include "net/secrets.h"

namespace brim::libs {
namespace {

using net::MaskSecrets;
using platform::HttpMessage;
using platform::HttpMethod;
using platform::HttpResponseMessage;

const auto Log = frame::LogManager::GetLogger("TracingHttpClientHandler");

constexpr int kSlowDownTimes = 5;
constexpr auto kRequestVersion = "1.1";

std::string RequestText(const HttpMessage& request) {
    const auto* method = request.Method == HttpMethod::Get    ? "GET"
                         : request.Method == HttpMethod::Post ? "POST"
                                                              : "PUT";
    auto text = fmt::format("{0} {1} HTTP/{2}", method, request.Url, kRequestVersion);
    if (const auto& content = request.Content) {
        text += fmt::format("\nContent-Type: {0}", content->ContentType);
        text += fmt::format("\nContent-Length: {0}", content->Bytes.size());
        text += content->Bytes.empty() ? "" : "\n\n" + content->Bytes;
    }
    return text;
}

Task<std::string> ResponseText(HttpResponseMessage response) {
    const auto length = response.Content->ContentLength();
    auto text =
        fmt::format("HTTP/{0} {1} {2}", response.Version, response.StatusCode, net::StatusName(response.StatusCode));
    text += fmt::format("\nServer: {0}", platform::HeaderValue(response.Headers, "Server").value_or(""));
    text += fmt::format("\nDate: {0}", platform::HeaderValue(response.Headers, "Date").value_or(""));
    text += fmt::format("\nContent-Length: {0}", length ? std::to_string(*length) : "");
    if (length > 0) {
        text += "\n\n" + co_await response.Content->ReadAsStringAsync();
    }
    co_return text;
}

std::string FailureText(const std::exception_ptr& failure) {
    if (!failure) {
        return "FAILED\n";
    }
    const auto stack = ErrorDetails::Of(failure).StackTrace;
    return Describe(failure) + "\n" + (stack.empty() ? "" : stack + "\n");
}

Task<> Trace(HttpMessage request, std::optional<HttpResponseMessage> response, std::exception_ptr failure,
             std::int64_t milliseconds) {
    const auto uri = MaskSecrets(request.Url);
    try {
        Log.Info(fmt::format("Trace request {0}. Response time: {1}", uri, milliseconds));
        auto text = "REQUEST:\n" + MaskSecrets(RequestText(request));
        text += fmt::format("\n\nRESPONSE TIME: {0}ms\n\nRESPONSE:\n", milliseconds);
        if (response) {
            text += MaskSecrets(co_await ResponseText(*response));
        } else {
            text += MaskSecrets(FailureText(failure));
        }
        Log.Trace("\n" + text + "\n");
    } catch (...) {
        Log.Warn(fmt::format("Unable to trace request {0}", uri), std::current_exception());
    }
}

}  // namespace

std::shared_ptr<platform::DelegatingHandler> DelayingDelegatingHandlerFactory::Create(
    std::shared_ptr<platform::HttpMessageHandler> innerHandler) {
    if (Delay) {
        return std::make_shared<HttpClientHandlerWithDelay>(std::move(innerHandler), kSlowDownTimes);
    }
    return std::make_shared<NullDelegatingHandler>(std::move(innerHandler));
}

Task<HttpResponseMessage> DelayingDelegatingHandlerFactory::HttpClientHandlerWithDelay::Handle(HttpMessage request,
                                                                                               std::stop_token token) {
    const PreciseStopwatch stopwatch;
    auto response = co_await DelegatingHandler::Handle(std::move(request), token);
    co_await engine::Delay(TimeSpan::FromMilliseconds(stopwatch.ElapsedMilliseconds() * _slowDownTimes), token);
    co_return response;
}

Task<HttpResponseMessage> TracingHttpClientHandler::Handle(HttpMessage request, std::stop_token token) {
    const PreciseStopwatch stopwatch;
    std::optional<HttpResponseMessage> response;
    std::exception_ptr failure;
    try {
        response = co_await DelegatingHandler::Handle(request, token);
    } catch (...) {
        failure = std::current_exception();
        Log.Warn(fmt::format("Unable to send request {0}", MaskSecrets(request.Url)), failure);
    }
    co_await Trace(request, response, failure, stopwatch.ElapsedMilliseconds());
    if (!response) {
        std::rethrow_exception(failure);
    }
    co_return *response;
}

}  // namespace brim::libs
