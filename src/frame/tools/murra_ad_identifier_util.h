#pragma once

#include <string>

#include "engine/core/core.h"

// Both give the empty text, and log the reason, when the platform has no identifier to give. Main thread only.
namespace brim::frame::MurraAdIdentifierUtil {

// Asks the platform until it has answered once.
std::string GetAdvertisingIdentifier();

std::string GetAndroidAdvertisingId();

}  // namespace brim::frame::MurraAdIdentifierUtil
