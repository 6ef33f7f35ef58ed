#include "net/http/network_status_monitor.h"

#include "frame/logging/logger.h"
#include "platform/device.h"

namespace brim::net {
namespace {

const auto Log = frame::LogManager::GetLogger("NetworkStatusMonitor");

NetworkStatus StatusOf(platform::NetworkReachability reachability) {
    using enum platform::NetworkReachability;
    switch (reachability) {
        case ReachableViaCarrierDataNetwork: return {NetworkConnection::Metered, true};
        case ReachableViaLocalAreaNetwork: return {NetworkConnection::NonMetered, true};
        case NotReachable: break;
    }
    return {};
}

}  // namespace

std::string NetworkStatus::ToString() const {
    const auto name = NameOf(Connection);
    return Connection == NetworkConnection::Metered ? name + " " + (IsFast ? "Fast" : "Slow") : name;
}

void NetworkStatusMonitor::Check() {
    Log.Trace("check internet connection");
    const auto found = StatusOf(platform::Device::Current().InternetReachability);
    if (_status != found) {
        Changed(Status(), found);
        _status = found;
    }
}

}  // namespace brim::net
