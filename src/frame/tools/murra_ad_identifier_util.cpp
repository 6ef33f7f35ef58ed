/*
 * Fetches the advertising identifier from the platform, turns failures into an empty text, and
 * keeps a successful answer in per-run state for later calls.
 */
#include "frame/tools/murra_ad_identifier_util.h"

#include "engine/core/errors.h"
#include "engine/core/per_run.h"
#include "frame/tools/murra_log.h"
#include "platform/advertising_identity.h"

namespace brim::frame::MurraAdIdentifierUtil {
namespace {

constexpr auto ANDROID_ID_ERROR = "Unable to fetch advertising ID {0}";

struct Fetched {
    std::string AdIdentifier;
};

}  // namespace

std::string GetAdvertisingIdentifier() {
    auto& identifier = PerRun<Fetched>().AdIdentifier;
    // Empty also means "not fetched yet", so a failure is not remembered and the next call tries
    // again.
    if (identifier.empty()) {
        identifier = GetAndroidAdvertisingId();
    }
    return identifier;
}

std::string GetAndroidAdvertisingId() {
    try {
        return platform::AdvertisingIdentity::Current().Fetch();
    } catch (const NotSupportedException&) {
        return {};  // A desktop has none, and that is no fault.
    } catch (const std::exception& error) {
        // The error text goes in as a parameter, so braces in it are not read as placeholders.
        MurraLog::Log(ANDROID_ID_ERROR, LogLevelType::Error, {error.what()});
        return {};
    }
}

}  // namespace brim::frame::MurraAdIdentifierUtil
