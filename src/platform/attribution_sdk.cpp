#include "platform/attribution_sdk.h"

#include "engine/data/codec.h"
#include "engine/time/timer.h"

namespace brim::platform {

std::string AttributionSdk::DeviceId() const {
    return codec::ToHex(codec::Md5(StartedWith.AppId + StartedWith.AndroidIdData));
}

Task<> AttributionSdk::GetConversionData(std::string callbackObject, std::string onSuccess, std::string onError) {
    co_await NextFrame();
    if (ConversionError.empty()) {
        MessageSent(callbackObject, onSuccess, R"({"status":"Organic"})");
    } else {
        MessageSent(callbackObject, onError, ConversionError);
    }
}

}  // namespace brim::platform
