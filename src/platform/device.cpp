/*
 * Describes the desktop in the terms of a phone: an identifier, names, a locale, the network state
 * and the opening of links. The identifier lives in a member and in a file of the data folder,
 * while the other facts are asked of the system on each call.
 */
#include "platform/device.h"

#include <algorithm>
#include <fstream>

#include <SDL.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <sys/utsname.h>

#include "engine/core/console.h"
#include "engine/core/errors.h"
#include "engine/core/per_run.h"
#include "engine/data/codec.h"
#include "engine/runtime.h"
#include "engine/time/clock.h"
#include "platform/data_folder.h"

namespace brim::platform {
namespace {

constexpr std::size_t kIdentifierBytes = 16;

utsname SystemName() {
    // Zeroed first, so that the fields are empty strings should uname fail.
    utsname name{};
    uname(&name);
    return name;
}

}  // namespace

Device& Device::Current() {
    return PerRun<Device>();
}

const std::string& Device::UniqueIdentifier() {
    const auto file = Runtime::Current().DataFolder() / "device-id";
    if (_uniqueIdentifier.empty()) {
        std::ifstream(file) >> _uniqueIdentifier;
    }
    // 16 random bytes make 32 hex digits. A file that is missing or cut short gives another
    // length, and a new identifier is drawn.
    if (_uniqueIdentifier.size() != kIdentifierBytes * 2) {
        _uniqueIdentifier = codec::ToHex(codec::RandomBytes(kIdentifierBytes));
        // A failed write is logged and not thrown: the identifier still holds for this Device, but
        // is not kept for the next run.
        try {
            WritePrivateFile(file, _uniqueIdentifier + "\n");
        } catch (const IOException& failure) {
            console::Error(failure.what());
        }
    } else {
        // Earlier versions left it open to others. Whoever reads it can take over the player's account.
        std::error_code ignored;
        std::filesystem::permissions(file, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write,
                                     ignored);
    }
    return _uniqueIdentifier;
}

std::string Device::Name() {
    return SystemName().nodename;
}

std::string Device::Model() {
    return std::string("Desktop ") + SystemName().machine;
}

std::string Device::OperatingSystem() {
    const auto name = SystemName();
    return std::string(name.sysname) + " " + name.release;
}

std::string Device::Locale() {
    const std::unique_ptr<SDL_Locale, decltype(&SDL_free)> preferred(SDL_GetPreferredLocales(), &SDL_free);
    // SDL ends its list with an entry that has no language, so a null language in the first entry
    // means an empty list.
    if (!preferred || !preferred->language) {
        return "en";
    }
    // The country may be null: "zh" with "TW" gives "zh_TW", and "en" alone stays "en".
    return preferred->language + (preferred->country ? std::string("_") + preferred->country : "");
}

bool Device::IsAnyNetworkInterfaceUp() {
    ifaddrs* all = nullptr;
    if (getifaddrs(&all) != 0) {
        return true;  // Unknown: let the request find out.
    }
    bool anyUp = false;
    // One interface that is up is enough, whichever it is.
    for (const auto* each = all; each; each = each->ifa_next) {
        anyUp = anyUp || (each->ifa_flags & IFF_UP) != 0;
    }
    freeifaddrs(all);
    return anyUp;
}

bool Device::OpenUrl(const std::string& url) {
    const bool isWebLink = url.starts_with("http://") || url.starts_with("https://");
    // The unsigned parameter matters: as signed chars, the bytes of non-ASCII letters would be
    // negative and count as control characters.
    if (!isWebLink || std::ranges::any_of(url, [](unsigned char c) { return c < ' '; })) {
        console::Warning("Only web links are opened");
        return false;
    }
    if (game_clock::IsDrivenByHand()) {
        OpenedUrls.push_back(url);
        return true;
    }
    // SDL passes the link as one argument; no shell sees it.
    return SDL_OpenURL(url.c_str()) == 0;
}

std::string Device::BuiltVersion() {
    return BRIM_VERSION;
}

}  // namespace brim::platform
