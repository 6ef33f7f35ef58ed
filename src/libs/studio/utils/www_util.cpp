/*
 * Waits for web requests inside routines. LoadTextFromWeb sends a request, yields until it ends or
 * its time is up, and has TextOf turn the outcome into a text or nullopt for the callback.
 * WaitForWww waits and leaves the result to its caller.
 */
#include "libs/studio/utils/www_util.h"

#include <fmt/format.h>

#include "engine/core/scope_guard.h"
#include "engine/time/clock.h"
#include "frame/tools/action_extensions.h"
#include "frame/tools/murra_log.h"
#include "libs/studio/yields.h"
#include "platform/http_client.h"

namespace brim::libs::WWWUtil {
namespace {

std::optional<std::string> TextOf(const Task<platform::HttpReply>& request, const std::string& url) {
    if (request.IsPending()) {
        console::Log(fmt::format("Timeout retrieving {0}.", url));
        return std::nullopt;
    }
    try {
        // Makes a refused request take the same path as a failed one, through the catch.
        request.Result().EnsureSuccessStatusCode();
        return request.Result().Text();
    } catch (const std::exception& error) {
        frame::MurraLog::Log(fmt::format("Received error on {0}!\n{1}", url, error.what()), frame::LogLevelType::Error);
        return std::nullopt;
    }
}

}  // namespace

Routine LoadTextFromWeb(std::string url, TextCallback callback, float timeout) {
    if (!callback) {
        co_return;
    }
    std::stop_source abort;
    // Declared after abort, so it is destroyed first and still has a source to stop.
    const ScopeGuard release([&abort] { abort.request_stop(); });
    const auto request = platform::HttpClient().SendAsync({.Url = url}, abort.get_token());
    co_yield std::make_shared<WaitForWWW>(request, timeout);
    // Called after a time-out or an error too; LoadData needs that to resolve its promise.
    frame::SafeInvoke([&] { callback(TextOf(request, url)); });
}

Routine WaitForWww(std::optional<AnyTask> request, float timeout) {
    const auto deadline = game_clock::GameTime() + TimeSpan::FromSeconds(timeout);
    // Without a time-out the deadline is already reached, so timeout is tested first.
    while (request && request->IsPending() && (timeout <= 0 || game_clock::GameTime() <= deadline)) {
        co_yield nullptr;
    }
}

}  // namespace brim::libs::WWWUtil
