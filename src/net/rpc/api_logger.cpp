/*
 * Turns the stages of a server call into log lines. ApiRequestManager calls OnStart, then
 * OnExecuted once the exchange ends, then OnProcessed for a reply it could read or
 * OnInvalidResponse for one it could not; an exchange that failed stops after OnExecuted. Full
 * dumps are built inside the branches that write them, so a call logged briefly does not pay for
 * them.
 */
#include "net/rpc/api_logger.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/data/json.h"
#include "frame/logging/log_groups.h"
#include "frame/logging/logger.h"
#include "net/secrets.h"

namespace brim::net {
namespace {

const auto Log = frame::LogManager::GetLogger("ApiRequestManager");

constexpr char kLineBreak = '\n';

// Removes members from objects but not items from arrays, whose positions carry meaning. From
// {"a":0,"b":[0,1],"c":{"d":null}} it leaves {"b":[0,1],"c":{}}: c is tested before its own
// members go, so it stays, though empty.
void DropDefaults(Json& json) {
    // The is_structured test ends the recursion: a scalar's begin() points at the scalar itself,
    // so without the test the function would call itself on the same value for ever.
    for (auto member = json.begin(); json.is_structured() && member != json.end();) {
        if (json.is_object() && (member->is_null() || *member == false || *member == 0)) {
            member = json.erase(member);
        } else {
            DropDefaults(*member++);
        }
    }
}

Json JsonOf(const Dto& dto) {
    return dto ? WriteJson(dto.Value()) : Json();
}

// Takes a function rather than finished JSON, so that an error while writing the object is caught
// here too. The dump itself can also throw, as on text that is not valid UTF-8.
std::string DumpOrExcuse(const std::string& typeName, const std::function<Json()>& write) {
    try {
        auto json = write();
        DropDefaults(json);
        return MaskSecrets(json.dump(4));
    } catch (...) {
        return "!!! Object Dump failed !!! Type: " + typeName;
    }
}

}  // namespace

std::string StatusName(std::optional<int> status) {
    static const std::map<int, std::string> kNames = {{200, "OK"},
                                                      {201, "Created"},
                                                      {202, "Accepted"},
                                                      {204, "NoContent"},
                                                      {304, "NotModified"},
                                                      {400, "BadRequest"},
                                                      {401, "Unauthorized"},
                                                      {403, "Forbidden"},
                                                      {404, "NotFound"},
                                                      {409, "Conflict"},
                                                      {413, "RequestEntityTooLarge"},
                                                      {429, "TooManyRequests"},
                                                      {500, "InternalServerError"},
                                                      {502, "BadGateway"},
                                                      {503, "ServiceUnavailable"},
                                                      {504, "GatewayTimeout"}};
    return !status ? "" : kNames.contains(*status) ? kNames.at(*status) : std::to_string(*status);
}

std::string ObjectDumper::Dump(const Dto& request) {
    return DumpOrExcuse(request.TypeName(), [&] { return JsonOf(request); });
}

std::string ObjectDumper::Dump(const UniformResponse<>& response) {
    return DumpOrExcuse("UniformResponse", [&] {
        // DropDefaults takes out false and zero, so a failed reply is logged without IsSuccessful,
        // and a successful one with code 0 without ErrorCode.
        return Json{{"Data", JsonOf(response.Data)},
                    {"IsSuccessful", response.IsSuccessful},
                    {"ErrorCode", response.ErrorCode},
                    {"ErrorDescription", WriteJson(ValueRef::To(response.ErrorDescription))}};
    });
}

ApiLogger::ApiLogger() : _detailLevel(frame::LogLevel::Trace) {}

// The logger is made with the request manager, before start-up numbers the log groups; so the group is read as
// each line is written.
frame::LogCategory ApiLogger::Category() const {
    return _category.value_or(frame::LogGroups::Network.load());
}

void ApiLogger::OnStart(const RpcAddress& rpcAddress, const Dto& request) {
    if (Log.IsEnabled(_detailLevel)) {
        Log.Write(_detailLevel, Category(),
                  fmt::format("API request to [{0} - {3}]{1}{2}", rpcAddress.RpcMethod, kLineBreak,
                              ObjectDumper::Dump(request), TryGetCmd(request)));
    } else {
        Log.Info(Category(), fmt::format("API request to [{0} - {1}]", rpcAddress.RpcMethod, TryGetCmd(request)));
    }
}

void ApiLogger::OnExecuted(const Response& response) {
    if (Log.IsEnabled(_detailLevel)) {
        Log.Write(_detailLevel, Category(),
                  fmt::format("API request to [{0}] - StatusCode: {1}", MaskSecrets(response.Request.Uri),
                              StatusName(response.StatusCode)));
    }
}

// A reply of 64 KB or more is read on a worker, and this runs there with it, so it must not count
// on the main thread.
void ApiLogger::OnProcessed(const RpcAddress& rpcAddress, const Dto& request, const Response& response,
                            const UniformResponse<>& apiResponse) {
    const auto inFull = [&](const char* format) {
        // The format arrives as a parameter, hence fmt::runtime; a wrong placeholder shows up as
        // an exception, not as a compile error.
        return fmt::format(fmt::runtime(format), rpcAddress.RpcMethod, response.ResponseTime, kLineBreak,
                           ObjectDumper::Dump(apiResponse), TryGetCmd(request));
    };
    if (!apiResponse.IsSuccessful) {
        // The request manager checks the caller's allowed error codes after this, so a code the
        // caller accepts is logged as an error as well.
        Log.Error(Category(), inFull("API response from [{0} - {4}]. FAIL <?in {1}ms?>{2}{3}"));
    } else if (Log.IsEnabled(frame::LogLevel::Trace)) {
        Log.Write(_detailLevel, Category(), inFull("API response from [{0} - {4}]. OK in {1}ms {2}{3}"));
    } else {
        Log.Info(Category(), fmt::format("API response from [{0} - {2}]. OK in {1}ms", rpcAddress.RpcMethod,
                                         response.ResponseTime, TryGetCmd(request)));
    }
}

void ApiLogger::OnInvalidResponse(const RpcAddress& rpcAddress, const Dto& request, const Response& response,
                                  const std::exception_ptr& error) {
    // Placeholder {3}, the line break, is used twice, so the error and the masked reply text each
    // start on a new line.
    Log.Error(Category(), fmt::format("Broken API response from [{0} - {1}]. FAIL <?in {2}ms ?>{3}{4}{3}{5}",
                                      rpcAddress.RpcMethod, TryGetCmd(request), response.ResponseTime, kLineBreak,
                                      Describe(error), MaskSecrets(response.GetResultSafe())));
}

}  // namespace brim::net
