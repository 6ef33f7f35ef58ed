#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/async/main_thread.h"
#include "engine/core/per_run.h"

namespace brim::platform {

// Stands in for the phone's advertising identifier. A desktop has none, unless a test gives it one. Whoever needs the
// identifier asks here, so that the registration, the stored copy and the analytics all name the same one, or none.
struct AdvertisingIdentity {
    struct Answer {
        std::string Identifier;
        bool TrackingEnabled = true;
        std::string Error;
    };

    static AdvertisingIdentity& Current() { return PerRun<AdvertisingIdentity>(); }

    // The identifier that an answer gives. Throws InvalidOperationException, with the reason, when it gives none: an
    // error, or tracking that the user has turned off.
    static std::string IdentifierIn(const Answer& answer);

    // Says at once whether the request could be made. The answer comes later, if ever.
    bool Request(std::function<void(const Answer&)> callback) const {
        if (IsSupported && NextAnswer) {
            main_thread::Post([callback = std::move(callback), answer = *NextAnswer] { callback(answer); });
        }
        return IsSupported;
    }

    // Asks and waits for the answer. Throws NotSupportedException when the request cannot be made, and as
    // IdentifierIn does when the answer gives no identifier, or never comes.
    std::string Fetch() const;

    bool IsSupported = false;
    std::optional<Answer> NextAnswer;
};

inline constexpr auto kAdvertisingNotSupported = "Advertising is not supported on current platform";
inline constexpr auto kAdvertisingNotAnswered = "The platform did not answer";

}  // namespace brim::platform
