#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/async/main_thread.h"
#include "engine/core/per_run.h"

namespace brim::platform {

// Stands in for the phone's advertising identifier. A desktop has none, unless a test gives it one.
struct AdvertisingIdentity {
    struct Answer {
        std::string Identifier;
        bool TrackingEnabled = true;
        std::string Error;
    };

    static AdvertisingIdentity& Current() { return PerRun<AdvertisingIdentity>(); }

    // Says at once whether the request could be made. The answer comes later, if ever.
    bool Request(std::function<void(const Answer&)> callback) const {
        if (IsSupported && NextAnswer) {
            main_thread::Post([callback = std::move(callback), answer = *NextAnswer] { callback(answer); });
        }
        return IsSupported;
    }

    bool IsSupported = false;
    std::optional<Answer> NextAnswer;
};

}  // namespace brim::platform
