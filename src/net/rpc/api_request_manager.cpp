#include "net/rpc/api_request_manager.h"

#include <algorithm>
#include <optional>

#include "engine/async/background.h"
#include "engine/core/scope_guard.h"
#include "engine/data/json.h"
#include "net/app_exception.h"
#include "net/http/http_service.h"
#include "net/rpc/api_logger.h"
#include "net/rpc/communication_pause.h"
#include "net/rpc/dto_formatter.h"
#include "net/rpc/uri_resolver.h"
#include "net/secrets.h"

namespace brim::net {
namespace {

// The server's own code when it refuses the session, in the body of a reply whose status failed. It comes so from
// every service, whatever the format of its replies, and it is what makes the recovery layers log in again.
std::int64_t SessionRefusalOf(const HttpResponse<std::string>& response) {
    if (!response.StatusCode) {
        return 0;
    }
    try {
        const auto body = ParseJson(response.GetResultSafe());
        const auto code = body.is_object() ? body.find("code") : body.end();
        const auto value = code != body.end() && code->is_number_integer() ? code->get<std::int64_t>() : 0;
        return std::ranges::count(ResponseErrorCode::AuthErrors, value) > 0 ? value : 0;
    } catch (const JsonException&) {
        return 0;
    }
}

// Reading a reply, and writing it out in full for the log, takes the main thread about a quarter of a millisecond a
// kilobyte: a round of voting pairs would hold a frame for tens of milliseconds. A reply as large as that is read on a
// worker, while a small one is read at once rather than a frame later.
constexpr std::size_t kReadInPlaceBytes = 64 * 1024;

}  // namespace

void DefaultHttpClientConfigurator::Configure(platform::HttpClient& client, const RpcAddress& rpcAddress) const {
    if (rpcAddress.UseTimeout) {
        client.Timeout = rpcAddress.Timeout;
    }
    if (rpcAddress.HttpMethod == HttpMethod::Get) {
        client.DefaultRequestHeaders.emplace_back("If-Modified-Since",
                                                  DateTime::UtcNow().ToString("ddd, dd MMM yyyy HH:mm:ss") + " GMT");
    }
    for (const auto& [name, value] : *rpcAddress.Headers) {
        client.DefaultRequestHeaders.emplace_back(name, value.value_or(""));
    }
}

ApiRequestManager::ApiRequestManager(std::shared_ptr<IDtoFormatter> dtoFormatter,
                                     std::shared_ptr<IHttpService> httpService,
                                     std::shared_ptr<IApiUriResolver> uriResolver,
                                     std::shared_ptr<IApiLogger> apiLogger,
                                     std::shared_ptr<IHttpClientConfigurator> httpClientConfigurator,
                                     std::shared_ptr<CommunicationPause> pause)
    : _dtoFormatter(std::move(dtoFormatter)),
      _httpService(std::move(httpService)),
      _uriResolver(std::move(uriResolver)),
      _apiLogger(std::move(apiLogger)),
      _httpClientConfigurator(std::move(httpClientConfigurator)),
      _pause(std::move(pause)) {}

Task<ApiResponse<>> ApiRequestManager::MakeRawRequest(RpcAddress rpcAddress, Dto request, CallFormat format) {
    _apiLogger->OnStart(rpcAddress, request);
    const auto response = co_await ExecuteRequest(rpcAddress, request, format);
    _apiLogger->OnExecuted(response);

    if (!response.IsSuccessful()) {
        if (const auto code = SessionRefusalOf(response); code != 0) {
            co_return ApiResponse<>(rpcAddress, response, {},
                                    std::make_exception_ptr(ApiResponseException(response.Request.Uri, code)));
        }
        const NoResponseException failure("Http request timeout", response.Error(), response.Request.Uri,
                                          response.IsLocalException(), response.StatusCode);
        co_return ApiResponse<>(rpcAddress, response, {}, std::make_exception_ptr(failure));
    }
    try {
        if (response.GetResult().size() < kReadInPlaceBytes) {
            co_return ReadReply(rpcAddress, response, format);
        }
        co_return co_await RunInBackground([self = Shared(this), rpcAddress, response, format] {
            return self->ReadReply(rpcAddress, response, format);
        });
    } catch (const InvalidResponseException& invalid) {
        _apiLogger->OnInvalidResponse(rpcAddress, request, response, std::current_exception());
        const BadResponseException failure(invalid.what() + ("\n\n" + MaskSecrets(response.GetResult())),
                                           std::current_exception());
        co_return ApiResponse<>(rpcAddress, response, {}, std::make_exception_ptr(failure));
    }
}

// An exchange that the allowance cut short fails as its own kind of error, not as the server's time-out, which would
// pause the server's calls.
Task<HttpResponse<std::string>> ApiRequestManager::ExecuteRequest(const RpcAddress& rpcAddress, const Dto& request,
                                                                  const CallFormat& format) {
    // From the moment it is sent, after any wait for its turn, until its answer. One that no screen waits on spends
    // nobody's time.
    const auto exchange = std::make_shared<std::optional<ServerExchange>>();
    const ScopeGuard ended([exchange] { exchange->reset(); });
    auto response = co_await _httpService->GetStringResponse(
        HttpRequest(rpcAddress.HttpMethod, _uriResolver->Resolve(rpcAddress), request, rpcAddress.RequestPlacement,
                    format.Body, !rpcAddress.ExpectNonSuccessStatusCode),
        {},
        [configurator = _httpClientConfigurator, pause = format.IsUnwatched ? nullptr : _pause, rpcAddress,
         exchange](platform::HttpClient& client) {
            configurator->Configure(client, rpcAddress);
            if (pause) {
                client.Timeout = exchange->emplace(pause, client.Timeout).Timeout();
            }
        });
    const bool isCut = *exchange && (*exchange)->IsCut();
    exchange->reset();
    if (isCut && Is<TimeoutException>(response.Exception)) {
        response.Exception = std::make_exception_ptr(
            AllowanceSpentException("The player's time for the server ran out", response.Exception));
    }
    co_return response;
}

ApiResponse<> ApiRequestManager::ReadReply(const RpcAddress& rpcAddress, const HttpResponse<std::string>& response,
                                           const CallFormat& format) {
    const auto result = ProcessResponse(*rpcAddress.ServerCommunicator, format.ReplyType, response.GetResult());
    if (result.IsSuccessful && !result.Data && !rpcAddress.ExpectNullData) {
        throw InvalidResponseException("Data = (null), but the UniformResponse was created without ErrorCode");
    }
    _apiLogger->OnProcessed(rpcAddress, response.Request.Request, response, result);

    if (result.IsSuccessful || format.IgnoreAllErrorCodes ||
        std::ranges::count(format.AllowedErrorCodes, result.ErrorCode) > 0) {
        return {rpcAddress, response, result};
    }
    return {rpcAddress, response, result,
            std::make_exception_ptr(ApiResponseException(response.Request.Uri, result.ErrorCode))};
}

UniformResponse<> ApiRequestManager::ProcessResponse(const IServerCommunicator& communicator, DtoType type,
                                                     const std::string& responseString) {
    const auto read = [&](DtoType asked) { return _dtoFormatter->Deserialize(asked, responseString); };
    try {
        try {
            return communicator.ProcessResponse(type, read);
        } catch (...) {
            if (!communicator.SupportsErrorResponse()) {
                throw;
            }
            return communicator.ProcessErrorResponse(read);
        }
    } catch (const InvalidResponseException&) {
        throw;
    } catch (const JsonException& error) {
        throw InvalidResponseException(error.what(), std::current_exception());
    } catch (...) {
        throw InvalidResponseException("Unexpected error occured.", std::current_exception());
    }
}

}  // namespace brim::net
