#include "net/http/proxy_service.h"

#include <arpa/inet.h>

#include "frame/local_storage.h"
#include "net/http/http_client_factory.h"

namespace brim::net {
namespace {

constexpr auto ProxyIp = "ProxyService_ProxyIp";

}  // namespace

bool IsIpAddress(const std::string& text) {
    in6_addr address{};
    return inet_pton(AF_INET, text.c_str(), &address) == 1 || inet_pton(AF_INET6, text.c_str(), &address) == 1;
}

Task<> ProxyService::Initialize(std::stop_token) {
    const auto ip = _storage->GetData<std::string>(ProxyIp);
    EnableProxy(IsIpAddress(ip), ip);
    return CompletedTask();
}

void ProxyService::EnableProxy(bool enabled, const std::string& ip) {
    enabled ? _proxyInfo->ActivateProxy(ip) : _proxyInfo->DisableProxy();
    _ip = ip;
    _enabled = enabled;
    _storage->SetData<std::string>(ProxyIp, enabled ? ip : "");
}

}  // namespace brim::net
