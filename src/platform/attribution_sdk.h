#pragma once

#include <string>
#include <vector>

#include "engine/async/task.h"
#include "engine/core/event.h"
#include "engine/core/ordered_map.h"

namespace brim::platform {

// Stands in for the install-attribution service. It keeps what it is told and sends nothing anywhere.
class AttributionSdk : public Object {
public:
    struct Setup {
        std::string DeveloperKey;
        bool IsDebug = false;
        std::string AppId;
        std::string AndroidIdData;
    };

    struct RichEvent {
        std::string Name;
        OrderedMap<std::string, std::string> Values;
    };

    void Start(Setup setup);
    // The same for as long as the device is.
    const std::string& DeviceId() const { return _deviceId; }
    // One of the two messages goes to the named object on a later frame.
    Task<> GetConversionData(std::string callbackObject, std::string onSuccess, std::string onError);
    void TrackRichEvent(RichEvent event) { Events.push_back(std::move(event)); }

    // The object's name, the message's name and its argument.
    Event<const std::string&, const std::string&, const std::string&> MessageSent;

    Setup StartedWith;
    std::vector<RichEvent> Events;
    std::string ConversionError;  // Set it to make the request fail.

private:
    static std::string DeviceIdOf(const Setup& setup);

    std::string _deviceId = DeviceIdOf(StartedWith);
};

}  // namespace brim::platform
