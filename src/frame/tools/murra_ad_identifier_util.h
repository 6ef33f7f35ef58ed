#pragma once

#include <string>

#include "engine/core/core.h"

// Both give the empty text when the platform has no identifier to give, and log the reason unless the platform has
// none at all, as a desktop. Main thread only.
namespace brim::frame::MurraAdIdentifierUtil {

// Asks the platform until it has answered once.
std::string GetAdvertisingIdentifier();

std::string GetAndroidAdvertisingId();

}  // namespace brim::frame::MurraAdIdentifierUtil
