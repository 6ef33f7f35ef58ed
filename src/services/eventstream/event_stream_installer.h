#pragma once

#include "engine/di/container.h"

namespace brim::services {

// Binds the event stream and its start-up service.
void InstallEventStream(Container& container);

}  // namespace brim::services
