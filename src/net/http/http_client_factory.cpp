/*
 * Keeps the proxy's address and switch, and builds HTTP clients from them and the current timeout.
 */
#include "net/http/http_client_factory.h"

#include "frame/logging/log_groups.h"
#include "frame/logging/logger.h"

namespace brim::net {
namespace {
const auto Log = frame::LogManager::GetLogger("ProxyInfoProvider");
}

void ProxyInfoProvider::ActivateProxy(const std::string& proxyUri) {
    if (proxyUri.empty()) {
        DisableProxy();
        return;
    }
    // A colon without a leading bracket is taken for a bare IPv6 address, which a URL needs in
    // brackets: `::1` becomes `[::1]`. The input must therefore carry no port of its own.
    const bool isBareIpv6 = proxyUri.find(':') != std::string::npos && !proxyUri.starts_with('[');
    const auto address = "http://" + (isBareIpv6 ? "[" + proxyUri + "]" : proxyUri) + ":8888";
    Log.Info(frame::LogGroups::Network, "Activate proxy. Url : " + address);
    // Checking before the members change leaves the previous proxy and its switch untouched when
    // the address is bad.
    if (!platform::IsWellFormedUrl(address)) {
        throw FormatException("The proxy's address is not a valid URL.");
    }
    _proxyUri = address;
    _isProxyActive = true;
}

void ProxyInfoProvider::DisableProxy() {
    Log.Info(frame::LogGroups::Network, "Deactivate proxy.");
    _isProxyActive = false;
}

// The switch has to be asked first, since an address may still be stored while the proxy is off.
platform::HttpClient HttpClientFactory::Create() const {
    return {.Timeout = _settings->CoreHttpSettings().HttpTimeout(),
            .Proxy = _proxy->IsProxyActive() ? _proxy->ProxyUri() : std::nullopt};
}

}  // namespace brim::net
