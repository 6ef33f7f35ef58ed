#pragma once

#include <string>

#include "engine/core/core.h"

namespace brim::platform {

// Stands in for the phone's advertising-ID client: a random id, kept in the data folder and unrelated to the device's.
// Throws IOException when it cannot be kept.
std::string FetchAdvertisingId();

}  // namespace brim::platform
