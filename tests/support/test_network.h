#pragma once

#include "frame/local_storage.h"
#include "frame/service.h"
#include "net/net_installer.h"
#include "progress/progress_installer.h"

namespace brim::test {

// Binds all of the real server communication, pointed at a base address or offline, over the real store:
//
//     localserver::LocalServer Server{{.DataFolder = DataFolder() / "server"}};
//     InstallNetwork(Application(), Server.BaseUrl());
//     Await(Application().Resolve<net::ILoginService>()->Authenticate());
inline void InstallNetwork(Container& application, std::optional<std::string> baseUrl) {
    if (!application.TryResolve<frame::ILocalStorage>()) {
        progress::InstallLocalStorage(application);
    }
    net::InstallCommunicationSettings(application, std::move(baseUrl));
    net::InstallSegmentFeatureApis(application);
    net::InstallNetworkEntities(application);
    net::InstallAuthService(application);
    net::WireConveyor(application);
    net::InstallUserBonuses(application);
    net::InstallSegmentedData(application);
}

}  // namespace brim::test
