#pragma once

#include <string>
#include <vector>

#include "engine/core/core.h"

namespace brim::platform {

enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

// The kind of phone that the game takes the part of.
enum class RuntimePlatform { Android, IPhonePlayer };

// The machine that the game runs on, in the terms of the phone that it stands in for. Main thread only.
class Device {
public:
    static Device& Current();

    // Made at random on the first launch and kept in the data folder: each folder is a device of its own.
    const std::string& UniqueIdentifier();

    static std::string Name();
    static std::string Model();
    static std::string OperatingSystem();

    // Such as "en" or "zh_TW".
    static std::string Locale();

    // Loopback counts: that is where the game's own server lives.
    static bool IsAnyNetworkInterfaceUp();

    // Hands an http or https link to the system's browser. Anything else is refused.
    bool OpenUrl(const std::string& url);

    // A run by hand opens no browser, and notes the links here.
    std::vector<std::string> OpenedUrls;

    // Tests set these.
    RuntimePlatform Platform = RuntimePlatform::Android;
    std::string ApplicationVersion = BuiltVersion();
    NetworkReachability InternetReachability = NetworkReachability::ReachableViaLocalAreaNetwork;

    static std::string BuiltVersion();

private:
    std::string _uniqueIdentifier;
};

}  // namespace brim::platform
