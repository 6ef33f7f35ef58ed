#pragma once

#include <string>

#include "frame/service.h"

namespace brim::frame {
class ILocalStorage;
}
namespace brim::net {
class ProxyInfoProvider;
}

namespace brim::net {

// In IPv4 or IPv6 notation.
bool IsIpAddress(const std::string& text);

class IProxyService {
public:
    virtual ~IProxyService() = default;

    virtual bool Enabled() const = 0;
    virtual const std::string& Ip() const = 0;
    virtual void EnableProxy(bool enabled, const std::string& ip) = 0;
};

// The developers' HTTP proxy. It lasts over a restart while it is on and its address is an IP address.
class ProxyService final : public IProxyService, public frame::IService {
public:
    ProxyService(std::shared_ptr<frame::ILocalStorage> storage, std::shared_ptr<net::ProxyInfoProvider> proxyInfo)
        : _storage(std::move(storage)), _proxyInfo(std::move(proxyInfo)) {}

    Task<> Initialize(std::stop_token stopToken) override;

    bool Enabled() const override { return _enabled; }
    const std::string& Ip() const override { return _ip; }
    void EnableProxy(bool enabled, const std::string& ip) override;

private:
    const std::shared_ptr<frame::ILocalStorage> _storage;
    const std::shared_ptr<net::ProxyInfoProvider> _proxyInfo;
    bool _enabled = false;
    std::string _ip;
};

}  // namespace brim::net
