#pragma once

#include <optional>
#include <string>

#include "engine/core/enum_names.h"
#include "engine/core/event.h"

namespace brim::net {

enum class NetworkConnection { None, Metered, NonMetered };

constexpr auto EnumEntries(NetworkConnection) {
    using enum NetworkConnection;
    return std::to_array<EnumEntry>({{None, "None"}, {Metered, "Metered"}, {NonMetered, "NonMetered"}});
}

struct NetworkStatus {
    bool IsConnected() const { return Connection != NetworkConnection::None; }
    std::string ToString() const;
    bool operator==(const NetworkStatus&) const = default;

    NetworkConnection Connection = NetworkConnection::None;
    bool IsFast = false;
};

class INetworkStatusMonitor {
public:
    virtual ~INetworkStatusMonitor() = default;

    // What the last Check found.
    virtual NetworkStatus Status() const = 0;
    virtual void Check() = 0;

    // The old status and the new. While it is raised, Status still gives the old.
    Event<NetworkStatus, NetworkStatus> Changed;
};

// Asks the device how it reaches the internet. It never polls by itself.
class NetworkStatusMonitor : public Object, public INetworkStatusMonitor {
public:
    NetworkStatus Status() const override { return _status.value_or(NetworkStatus()); }
    void Check() override;

private:
    std::optional<NetworkStatus> _status;
};

}  // namespace brim::net
