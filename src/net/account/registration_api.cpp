/*
 * Registers an Android device: the factory collects its ids into a request, and Register sends
 * that as JSON without a session.
 */
#include "net/account/registration_api.h"

#include "frame/app/client_type_name.h"
#include "net/account/device_identifiers.h"
#include "net/rpc/request_conveyor.h"

namespace brim::net {

AndroidRegistrationRequest AndroidRegisterRequestFactory::Create() const {
    const auto deviceId = _androidDeviceIdProvider->GetAndroidId();
    const auto advertisingId = _advertisingIdProviderService->GetAdvertisingId();
    // Two ids fill four fields: with device id a1 and advertising id b2, androidId and guid are
    // a1, idForAdvertiser and serialNumber b2.
    return {.androidId = deviceId,
            .clientTypeName = std::string(frame::ClientTypeName::Android),
            .guid = deviceId,
            .idForAdvertiser = advertisingId,
            .serialNumber = advertisingId};
}

Task<std::shared_ptr<RegistrationResponse>> StandaloneAndroidRegistrationServiceApi::Register() {
    const RpcAddress address(ServerCommunicator::Registration, "register/android", RequestPlacement::WebForms);
    // Needs no session, because the login token it brings is what a login starts from.
    return _conveyor->MakeRequest<RegistrationResponse>(address.WithExpectNonSuccessStatusCode(),
                                                        Sending(_registerRequestFactory->Create()),
                                                        {.IsSessionLess = true}, BodyFormat::Json());
}

}  // namespace brim::net
