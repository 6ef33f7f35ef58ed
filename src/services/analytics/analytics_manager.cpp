/*
 * Wraps an event in a JSON envelope, logs it with the player's identities masked, and posts it as
 * Base64 from a routine. SendEventRoutine starts the request, polls it through WaitForWWW and, on
 * a timeout, aborts it and runs itself again with a higher attempt number. The routines run on one
 * helper component under the persistent scene.
 */
#include "services/analytics/analytics_manager.h"

#include "engine/data/codec.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "engine/time/clock.h"
#include "frame/logging/logger.h"
#include "platform/http_client.h"
#include "services/analytics/analytics_event_base.h"

namespace brim::services {
namespace {

constexpr auto EVENT_DICT_KEY_GUID = "guid";
constexpr auto EVENT_DICT_KEY_EVENT = "event";
constexpr auto EVENT_DICT_KEY_PROPERTIES = "properties";
constexpr auto ROUTINE_HELPER_NAME = "RoutineHelper";

const auto Log = frame::LogManager::GetLogger("AnalyticsManager");

// The log may go to the server's telemetry, so the line names neither the device nor the player's address.
std::string MaskIdentities(std::string text, const AnalyticsEventBase& analyticsEvent) {
    for (const auto& identity : {analyticsEvent.UDID, analyticsEvent.IDFA, analyticsEvent.IP}) {
        // An empty identity must be skipped: find matches an empty string at any position, so the
        // loop would insert stars without end. The search goes on behind the three stars just
        // written.
        for (auto at = identity.empty() ? text.npos : text.find(identity); at != text.npos;
             at = text.find(identity, at + 3)) {
            text.replace(at, identity.size(), "***");
        }
    }
    return text;
}

Task<> Post(std::string url, std::string body, std::stop_token abort) {
    const platform::HttpClient client{.Timeout = TimeSpan::FromDays(1)};  // The routine keeps the time.
    try {
        co_await client.SendAsync({.Method = platform::HttpMethod::Post,
                                   .Url = std::move(url),
                                   .Content = {{std::move(body), "application/x-www-form-urlencoded"}}},
                                  abort);
    } catch (const Exception&) {
        // A lost event is not worth the player's notice, nor a log line that would be sent in turn.
    }
}

}  // namespace

Routine WWWUtil::WaitForWWW(AnyTask request, float timeout) {
    const auto deadline = game_clock::RealTime() + TimeSpan::FromSeconds(timeout);
    while (request.IsPending() && (timeout <= 0 || game_clock::RealTime() <= deadline)) {
        co_yield nullptr;
    }
}

AnalyticsManager::AnalyticsManager(float timeout, int retyAmount, std::string endPointUrl)
    : _timeout(timeout),
      _retryAmount(retyAmount),
      _endPointUrl(std::move(endPointUrl)),
      _routineHelper(Scenes::Persistent().AddChild(ROUTINE_HELPER_NAME).Add<RoutineHelper>()) {}

void AnalyticsManager::SendEvent(const AnalyticsEventBase& analyticsEvent) {
    // The guid is made here and not in the routine, so a repeated post carries the same guid as
    // the first.
    const auto envelope = DumpJson({{EVENT_DICT_KEY_GUID, codec::NewGuid()},
                                    {EVENT_DICT_KEY_EVENT, analyticsEvent.EventName()},
                                    {EVENT_DICT_KEY_PROPERTIES, analyticsEvent.Data()}});
    Log.Info(
        MaskIdentities("Sending Analytic Event " + analyticsEvent.EventName() + " : Data " + envelope, analyticsEvent));
    if (!_endPointUrl.empty()) {
        StartRoutine(*_routineHelper, SendEventRoutine(_endPointUrl, codec::ToBase64(envelope), 0));
    }
}

Routine AnalyticsManager::SendEventRoutine(std::string url, std::string data, int retryAttempt) {
    std::stop_source abort;
    const auto request = Post(url, data, abort.get_token());
    co_yield WWWUtil::WaitForWWW(request, _timeout);
    // Post swallows its exceptions, so a request that failed counts as finished and is not
    // repeated. One still pending has run out of time.
    if (request.IsPending()) {
        abort.request_stop();
        // With _retryAmount at 2, attempts 0, 1 and 2 are posted, three in all, and the third
        // timeout gives up.
        if (retryAttempt < _retryAmount) {
            co_yield SendEventRoutine(url, data, retryAttempt + 1);
        }
    }
}

}  // namespace brim::services
