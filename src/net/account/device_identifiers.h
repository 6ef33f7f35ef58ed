#pragma once

#include <memory>
#include <optional>
#include <string>

#include "frame/local_storage.h"
#include "frame/service.h"

// What identifies the device to the server when it registers.
namespace brim::net {

class IAndroidDeviceIdProvider {
public:
    virtual ~IAndroidDeviceIdProvider() = default;
    virtual std::string GetAndroidId() const = 0;
};

class AndroidDeviceIdProvider : public Object, public IAndroidDeviceIdProvider {
public:
    AndroidDeviceIdProvider();
    std::string GetAndroidId() const override { return _deviceId; }

private:
    std::string _deviceId;
};

class IAndroidSerialNumberProvider {
public:
    virtual ~IAndroidSerialNumberProvider() = default;
    virtual std::string GetSerialNumber() const = 0;
};

// Devices no longer give their serial number away.
class AndroidSerialNumberProvider : public Object, public IAndroidSerialNumberProvider {
public:
    std::string GetSerialNumber() const override { return {}; }
};

class IAdvertisingIdProvider {
public:
    virtual ~IAdvertisingIdProvider() = default;

    // Fails when the platform has none, does not answer in time, or the player has switched tracking off.
    virtual Task<std::string> GetAdvertisingId() = 0;
};

class AdvertisingIdProvider : public Object, public IAdvertisingIdProvider {
public:
    Task<std::string> GetAdvertisingId() override;
};

class IAdvertisingIdProviderService {
public:
    virtual ~IAdvertisingIdProviderService() = default;

    // Empty when none could be had; absent before start-up has asked.
    virtual std::optional<std::string> GetAdvertisingId() const = 0;
};

// Asks for the advertising identifier once, at start-up, and keeps it.
class AdvertisingIdProviderService : public Object, public IAdvertisingIdProviderService, public frame::IService {
public:
    static constexpr const char* AdvertisingIdKey = "AdvertisingIdProviderService_StorageKey";

    AdvertisingIdProviderService(std::shared_ptr<IAdvertisingIdProvider> advertisingIdProvider,
                                 std::shared_ptr<frame::ILocalStorage> localStorage)
        : _advertisingIdProvider(std::move(advertisingIdProvider)), _localStorage(std::move(localStorage)) {}

    Task<> Initialize(std::stop_token stopToken) override;
    std::optional<std::string> GetAdvertisingId() const override { return _advertisingId; }

private:
    std::shared_ptr<IAdvertisingIdProvider> _advertisingIdProvider;
    std::shared_ptr<frame::ILocalStorage> _localStorage;
    std::optional<std::string> _advertisingId;
};

}  // namespace brim::net
