/*
 * Keeps the setup with a device id derived from it, and answers conversion requests through
 * MessageSent.
 */
#include "platform/attribution_sdk.h"

#include "engine/data/codec.h"
#include "engine/time/timer.h"

namespace brim::platform {

// Worked out once: every analytics event carries it.
std::string AttributionSdk::DeviceIdOf(const Setup& setup) {
    // Only AppId and AndroidIdData count: the same pair gives the same id, whatever the other
    // settings are.
    return codec::ToHex(codec::Md5(setup.AppId + setup.AndroidIdData));
}

void AttributionSdk::Start(Setup setup) {
    StartedWith = std::move(setup);
    _deviceId = DeviceIdOf(StartedWith);
}

Task<> AttributionSdk::GetConversionData(std::string callbackObject, std::string onSuccess, std::string onError) {
    co_await NextFrame();
    // Read after the wait, so an error set in the meantime still counts.
    if (ConversionError.empty()) {
        MessageSent(callbackObject, onSuccess, R"({"status":"Organic"})");
    } else {
        MessageSent(callbackObject, onError, ConversionError);
    }
}

}  // namespace brim::platform
