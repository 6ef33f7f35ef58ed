/*
 * Declares the settings, the conversion report and the service that bridges to the attribution
 * SDK. The SDK's messages enter through AppsFlyerTrackerCallbacks and leave it as events, and two
 * of those events complete the one task source that the service keeps. Callers may therefore ask
 * for the conversion data before or after it arrives and get the same report.
 */
#pragma once

#include <optional>
#include <string>

#include "engine/core/event.h"
#include "engine/core/ordered_map.h"
#include "engine/data/shape.h"
#include "engine/scene/component.h"
#include "frame/service.h"

namespace brim::platform {
class AttributionSdk;
}

namespace brim::services {

// assets/settings/attribution.json
struct AttributionSettings {
    std::string DeveloperKey;
    std::string ApplicationIdentifier;

    void Fields(FieldList& fields) {
        fields("DeveloperKey", DeveloperKey);
        fields("ApplicationIdentifier", ApplicationIdentifier);
    }
};

// Where this installation came from, or why that is not known.
struct AppsflyerConversionData {
    // Rests on Error alone: a report with neither field set counts as no error.
    bool IsError() const { return Error.has_value(); }
    std::string ToString() const;

    // The service fills exactly one of the two fields: the text of the message goes here or into
    // Error.
    std::optional<std::string> RawConversionData;
    std::optional<std::string> Error;
};

class IAppsFlyerService : public virtual frame::IService {
public:
    // The first report, for every caller.
    virtual Task<AppsflyerConversionData> GetAppsflyerConversionData() const = 0;
    virtual std::string GetAppsFlyerId() const = 0;
    virtual void SendEvent(const std::string& eventName, const OrderedMap<std::string, std::string>& eventValues) = 0;
};

// Turns the messages that the attribution service sends to this object by name into events.
class AppsFlyerTrackerCallbacks : public Component {
public:
    void Receive(const std::string& objectName, const std::string& message, const std::string& text);

    // Raised from Start, so a handler added after that misses it.
    Event<> TrackerBecameReady;
    Event<const std::string&> ConversionDataReceived;
    Event<const std::string&> ConversionDataReceiveError;
    Event<const std::string&> AppOpenAttributionSucceeded;
    Event<const std::string&> AppOpenAttributionFailed;

protected:
    void Start() override;
};

// The bridge to the install-attribution service.
class AppsFlyerService final : public Object, public IAppsFlyerService {
public:
    AppsFlyerService(std::shared_ptr<platform::AttributionSdk> sdk, std::shared_ptr<const AttributionSettings> settings)
        : _sdk(std::move(sdk)), _settings(std::move(settings)) {}

    Task<> Initialize(std::stop_token stopToken) override;
    Task<AppsflyerConversionData> GetAppsflyerConversionData() const override { return _conversionData.GetTask(); }
    std::string GetAppsFlyerId() const override;
    void SendEvent(const std::string& eventName, const OrderedMap<std::string, std::string>& eventValues) override;

private:
    std::shared_ptr<platform::AttributionSdk> _sdk;
    std::shared_ptr<const AttributionSettings> _settings;
    // A failure completes it too, as a value with Error set, so a caller that awaits it has to
    // look at IsError.
    TaskCompletionSource<AppsflyerConversionData> _conversionData;
};

}  // namespace brim::services
