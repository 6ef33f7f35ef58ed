#pragma once

#include <memory>
#include <string>

#include "engine/core/error_details.h"
#include "engine/core/event.h"
#include "platform/http_pipeline.h"

namespace brim::libs {

struct ProxyStatus {
    static const ProxyStatus NoProxyStatus;

    bool IsEnabled() const { return !Host.empty() && Port != -1; }

    std::string Host;
    int Port = -1;
};

inline const ProxyStatus ProxyStatus::NoProxyStatus;

// Chooses the proxy, and applies it to the handler at the end of a chain.
class IProxyConfigurator {
public:
    virtual ~IProxyConfigurator() = default;
    virtual bool IsProxySupported() const = 0;
    virtual bool IsSystemProxy() const = 0;
    virtual void UseProxy(const std::string& proxyAddress) = 0;
    virtual void UseSystemProxy() = 0;
    virtual std::shared_ptr<platform::HttpMessageHandler> Configure(
        std::shared_ptr<platform::HttpMessageHandler> handler) = 0;

    Event<> ProxyChanged;
};

class IProxyStatusMonitor {
public:
    virtual ~IProxyStatusMonitor() = default;
    virtual ProxyStatus Status() const = 0;

    Event<const ProxyStatus&> Changed;
};

// For a platform without proxies.
class ProxyConfiguratorStub : public Object, public IProxyConfigurator {
public:
    bool IsProxySupported() const override { return false; }
    bool IsSystemProxy() const override { throw NotImplementedException(kNoProxies); }
    void UseProxy(const std::string&) override { throw NotSupportedException(kNoProxies); }
    void UseSystemProxy() override { throw NotSupportedException(kNoProxies); }
    std::shared_ptr<platform::HttpMessageHandler> Configure(std::shared_ptr<platform::HttpMessageHandler>) override {
        throw NotSupportedException(kNoProxies);
    }

    void FireProxyChanged() const { ProxyChanged(); }

private:
    static constexpr auto kNoProxies = "This platform has no proxies.";
};

class ProxyStatusMonitorStub : public Object, public IProxyStatusMonitor {
public:
    ProxyStatus Status() const override { return {}; }
};

}  // namespace brim::libs
