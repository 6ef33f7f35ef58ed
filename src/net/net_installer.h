#pragma once

#include <optional>
#include <string>

#include "engine/di/container.h"

// What the application container needs to talk to the server, in the order in which start-up installs it.
namespace brim::net {

// Points the game at the server with this base address. Without one it plays offline.
void InstallCommunicationSettings(Container& container, std::optional<std::string> baseUrl);

void InstallSegmentFeatureApis(Container& container);
void InstallNetworkEntities(Container& container);

// Binds the GameSession, and two start-up services: the advertising identifier, then the restored session.
void InstallAuthService(Container& container);

// Makes the login service, so the two before it and ILocalStorage must be bound by now.
void WireConveyor(Container& container);

void InstallUserBonuses(Container& container);
void InstallSegmentedData(Container& container);

}  // namespace brim::net
