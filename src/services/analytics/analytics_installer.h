#pragma once

#include "engine/di/container.h"

namespace brim::services {

// Binds three start-up services: attribution, analytics, messaging. The communication settings must be bound by now.
void InstallAnalytics(Container& container);

}  // namespace brim::services
