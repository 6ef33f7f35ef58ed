/*
 * Finds the identifiers that a device registers with. The advertising one is asked of the platform
 * under a deadline, and the service then keeps the outcome in memory and in local storage.
 */
#include "net/account/device_identifiers.h"

#include "engine/time/timer.h"
#include "platform/advertising_identity.h"
#include "platform/device.h"

namespace brim::net {
namespace {

// Start-up waits for the answer.
constexpr auto kLongestWait = TimeSpan::FromSeconds(3);

}  // namespace

AndroidDeviceIdProvider::AndroidDeviceIdProvider() : _deviceId(platform::Device::Current().UniqueIdentifier()) {}

Task<std::string> AdvertisingIdProvider::GetAdvertisingId() {
    using Identity = platform::AdvertisingIdentity;
    // Both callbacks hold a copy that completes the same task. Whichever comes first, the answer
    // or the deadline, decides the result, and the later TrySetResult changes nothing.
    const TaskCompletionSource<Identity::Answer> answered;
    if (!Identity::Current().Request([answered](const Identity::Answer& answer) { answered.TrySetResult(answer); })) {
        throw NotSupportedException(platform::kAdvertisingNotSupported);
    }
    Timer deadline;
    deadline.Once(kLongestWait, [answered] { answered.TrySetResult({.Error = platform::kAdvertisingNotAnswered}); });
    co_return Identity::IdentifierIn(co_await answered.GetTask());
}

Task<> AdvertisingIdProviderService::Initialize(std::stop_token) {
    std::string advertisingId;
    try {
        advertisingId = co_await _advertisingIdProvider->GetAdvertisingId();
    } catch (...) {
        // Having none is normal, and the device registers without.
    }
    // After a failure this stores an empty string, so no identifier from an earlier start lingers.
    _localStorage->SetData(AdvertisingIdKey, advertisingId);
    _advertisingId = advertisingId;
}

}  // namespace brim::net
