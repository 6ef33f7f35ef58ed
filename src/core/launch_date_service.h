/*
 * Keeps the moment of the first start in local storage and reads it from there on each call.
 * Initialize has to run before the date is asked for on a new device, as until then the stored
 * date is unset.
 */
#pragma once

#include "frame/local_storage.h"
#include "frame/service.h"

namespace brim::core {

class ILaunchDateService {
public:
    virtual ~ILaunchDateService() = default;
    virtual DateTime FirstLaunchDate() const = 0;
};

// Remembers when the game was first started on this device.
class LaunchDateService final : public ILaunchDateService, public frame::IService {
public:
    explicit LaunchDateService(std::shared_ptr<frame::ILocalStorage> storage) : _storage(std::move(storage)) {}

    DateTime FirstLaunchDate() const override { return _storage->GetData<DateTime>(FirstLaunchDateKey); }

    Task<> Initialize(std::stop_token) override {
        // Only an unset date is written, so later starts leave the first one alone.
        if (FirstLaunchDate().IsUnset()) {
            _storage->SetData(FirstLaunchDateKey, DateTime::Now());
        }
        return CompletedTask();
    }

private:
    // Another key would make every device look newly started.
    static constexpr auto FirstLaunchDateKey = "FirstLaunchDate";

    const std::shared_ptr<frame::ILocalStorage> _storage;
};

}  // namespace brim::core
