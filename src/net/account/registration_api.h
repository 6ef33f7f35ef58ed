/*
 * Describes how an Android device registers for a login token: the shapes of request and reply,
 * the factory that fills the request, and the call that sends it. Register asks the factory for a
 * new request and hands it to the conveyor, whose reply comes back as a RegistrationResponse.
 * Callers can depend on the abstract interface alone.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/async/task.h"
#include "engine/data/shape.h"

namespace brim::net {

// Declared only, as this header holds them through shared_ptr; code that calls them needs their
// full definitions.
class IAdvertisingIdProviderService;
class IAndroidDeviceIdProvider;
class IRequestConveyor;

struct AndroidRegistrationRequest {
    std::string androidId;
    std::string clientTypeName;
    std::string guid;
    std::optional<std::string> idForAdvertiser;
    std::optional<std::string> serialNumber;

    // The quoted names are the keys of the data, so renaming a member leaves the message as it
    // was, while changing a string changes it.
    void Fields(FieldList& fields) {
        fields("androidId", androidId);
        fields("clientTypeName", clientTypeName);
        fields("guid", guid);
        fields("idForAdvertiser", idForAdvertiser);
        fields("serialNumber", serialNumber);
    }
};

struct RegistrationResponse {
    // Empty until Fields fills it, so a reader must allow for its absence.
    std::optional<std::string> loginToken;
    bool firstRegistration = false;

    void Fields(FieldList& fields) {
        fields("loginToken", loginToken);
        fields("firstRegistration", firstRegistration);
    }
};

class AndroidRegisterRequestFactory : public Object {
public:
    AndroidRegisterRequestFactory(std::shared_ptr<IAdvertisingIdProviderService> advertisingIdProviderService,
                                  std::shared_ptr<IAndroidDeviceIdProvider> androidDeviceIdProvider)
        : _advertisingIdProviderService(std::move(advertisingIdProviderService)),
          _androidDeviceIdProvider(std::move(androidDeviceIdProvider)) {}

    // Asks both providers anew at each call and keeps nothing between calls.
    AndroidRegistrationRequest Create() const;

private:
    std::shared_ptr<IAdvertisingIdProviderService> _advertisingIdProviderService;
    std::shared_ptr<IAndroidDeviceIdProvider> _androidDeviceIdProvider;
};

class IStandaloneRegistrationServiceApi {
public:
    virtual ~IStandaloneRegistrationServiceApi() = default;
    virtual Task<std::shared_ptr<RegistrationResponse>> Register() = 0;
};

// The player has no name or password: the device registers itself and gets a login token.
class StandaloneAndroidRegistrationServiceApi : public Object, public IStandaloneRegistrationServiceApi {
public:
    StandaloneAndroidRegistrationServiceApi(std::shared_ptr<IRequestConveyor> conveyor,
                                            std::shared_ptr<AndroidRegisterRequestFactory> registerRequestFactory)
        : _conveyor(std::move(conveyor)), _registerRequestFactory(std::move(registerRequestFactory)) {}

    Task<std::shared_ptr<RegistrationResponse>> Register() override;

private:
    std::shared_ptr<IRequestConveyor> _conveyor;
    std::shared_ptr<AndroidRegisterRequestFactory> _registerRequestFactory;
};

}  // namespace brim::net
