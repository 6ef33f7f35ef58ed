/*
 * Starts the attribution SDK and carries its answers back to the game. The SDK addresses its
 * messages by object name and message name; the callbacks component filters them and raises
 * events, and the service turns the first conversion report, good or bad, into the result that its
 * callers await. Outgoing events go straight to the SDK without waiting for that result.
 */
#include "services/analytics/attribution_service.h"

#include "engine/core/console.h"
#include "engine/runtime.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "engine/text/number_format.h"
#include "frame/logging/logger.h"
#include "frame/tools/action_extensions.h"
#include "platform/attribution_sdk.h"
#include "platform/device.h"

namespace brim::services {
namespace {

// Serves both as the name given to the SDK and as the name of the scene object. Receive compares
// the two, so if they differed, every message would be dropped and the conversion result would
// never arrive.
constexpr auto kCallbackObject = "AppsFlyerTrackerCallbacks";
constexpr auto kDataMessage = "didReceiveConversionData";
constexpr auto kErrorMessage = "didReceiveConversionDataWithError";

const auto Log = frame::LogManager::GetLogger("AppsFlyerService");

}  // namespace

std::string AppsflyerConversionData::ToString() const {
    // An error wins over data if both are set.
    return IsError() ? fmt::format("[AppsflyerConversionData: Error={0}]", *Error)
                     : fmt::format("[AppsflyerConversionData: RawConversionData={0}]", RawConversionData.value_or(""));
}

void AppsFlyerTrackerCallbacks::Start() {
    frame::SafeInvoke(TrackerBecameReady);
}

void AppsFlyerTrackerCallbacks::Receive(const std::string& objectName, const std::string& message,
                                        const std::string& text) {
    // MessageSent carries the name of its target, so messages meant for other objects are skipped
    // here.
    if (objectName != Owner().Name()) {
        return;
    }
    if (message == kDataMessage) {
        frame::SafeInvoke(ConversionDataReceived, text);
    } else if (message == kErrorMessage) {
        frame::SafeInvoke(ConversionDataReceiveError, text);
    } else if (message == "onAppOpenAttribution") {
        frame::SafeInvoke(AppOpenAttributionSucceeded, text);
    } else if (message == "onAppOpenAttributionFailure") {
        frame::SafeInvoke(AppOpenAttributionFailed, text);
    } else if (message == "onInviteLinkGenerated") {
        console::Log("AppsFlyerTrackerCallbacks:: generated userInviteLink " + text);
    } else if (message == "onOpenStoreLinkGenerated") {
        // The link is opened at once; no event is raised for it.
        platform::Device::Current().OpenUrl(text);
    }
}

Task<> AppsFlyerService::Initialize(std::stop_token) {
    Log.Info("Initialize. IsDebugBuild : " + ToText(kIsDebugBuild));
    _sdk->Start({.DeveloperKey = _settings->DeveloperKey,
                 .IsDebug = kIsDebugBuild,
                 .AppId = _settings->ApplicationIdentifier,
                 .AndroidIdData = platform::Device::Current().UniqueIdentifier()});
    _sdk->GetConversionData(kCallbackObject, kDataMessage, kErrorMessage);

    const auto callbacks = Scenes::Persistent().AddChild(kCallbackObject).Add<AppsFlyerTrackerCallbacks>();
    _sdk->MessageSent.Add(callbacks.get(), &AppsFlyerTrackerCallbacks::Receive);
    callbacks->ConversionDataReceived.Add(this, [this](const std::string& text) {
        // Only the first report settles the task; if an error follows data, or data an error, the
        // later one is ignored.
        _conversionData.TrySetResult(AppsflyerConversionData{.RawConversionData = text});
    });
    callbacks->ConversionDataReceiveError.Add(this, [this](const std::string& text) {
        _conversionData.TrySetResult(AppsflyerConversionData{.Error = text});
    });
    return CompletedTask();
}

std::string AppsFlyerService::GetAppsFlyerId() const {
    return _sdk->DeviceId();
}

void AppsFlyerService::SendEvent(const std::string& eventName,
                                 const OrderedMap<std::string, std::string>& eventValues) {
    Log.Info("Sending Analytic Event " + eventName);
    _sdk->TrackRichEvent({eventName, eventValues});
}

}  // namespace brim::services
