#pragma once

#include <memory>
#include <optional>
#include <string>

#include "net/http/http_settings.h"
#include "platform/http_client.h"

namespace brim::net {

// The developers' HTTP proxy. Switching it off keeps its address.
class ProxyInfoProvider {
public:
    // Takes a host name or an IP address; an empty one switches the proxy off. Throws FormatException.
    void ActivateProxy(const std::string& proxyUri);
    void DisableProxy();

    const std::optional<std::string>& ProxyUri() const { return _proxyUri; }
    bool IsProxyActive() const { return _isProxyActive; }
    void SetIsProxyActive(bool active) { _isProxyActive = active; }

private:
    std::optional<std::string> _proxyUri;
    bool _isProxyActive = false;
};

// Makes the client of each request, so a change of the proxy takes effect with the next one. Main thread only.
class HttpClientFactory {
public:
    HttpClientFactory(std::shared_ptr<ProxyInfoProvider> proxy, std::shared_ptr<IClientHttpSettings> settings)
        : _proxy(std::move(proxy)), _settings(std::move(settings)) {}

    platform::HttpClient Create() const;

private:
    std::shared_ptr<ProxyInfoProvider> _proxy;
    std::shared_ptr<IClientHttpSettings> _settings;
};

}  // namespace brim::net
