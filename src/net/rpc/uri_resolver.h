#pragma once

#include <memory>
#include <string>

#include "engine/core/object.h"

namespace brim::net {

struct CommunicationSettings;
struct RpcAddress;

class IApiUriResolver {
public:
    virtual ~IApiUriResolver() = default;
    virtual std::string BaseUrl() const = 0;

    // Throws NotImplementedException for a service that has no URL.
    virtual std::string Resolve(const RpcAddress& rpcAddress) const = 0;
};

// A call's URL is the base address, its service's path and its method path, simply joined.
class UriResolver : public Object, public IApiUriResolver {
public:
    explicit UriResolver(std::shared_ptr<const CommunicationSettings> settings) : _settings(std::move(settings)) {}

    std::string BaseUrl() const override;
    std::string Resolve(const RpcAddress& rpcAddress) const override;

private:
    std::shared_ptr<const CommunicationSettings> _settings;
};

}  // namespace brim::net
