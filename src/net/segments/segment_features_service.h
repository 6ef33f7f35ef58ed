#pragma once

#include <string>
#include <vector>

#include "frame/service.h"

namespace brim::frame {
class ILocalStorage;
}
namespace brim::net {
class IExecutionStrategies;
class ISegmentFeaturesDataApi;
}  // namespace brim::net

namespace brim::net {

class ISegmentFeaturesService {
public:
    virtual ~ISegmentFeaturesService() = default;
    virtual bool IsFeatureActive(const std::string& featureId) const = 0;
};

// The switches that the server sets for this player. No reply, or an empty one, leaves the stored list in force.
class SegmentFeaturesService final : public Object, public ISegmentFeaturesService, public frame::IGameService {
public:
    SegmentFeaturesService(std::shared_ptr<frame::ILocalStorage> storage,
                           std::shared_ptr<net::ISegmentFeaturesDataApi> api,
                           std::shared_ptr<net::IExecutionStrategies> strategies)
        : _storage(std::move(storage)), _api(std::move(api)), _strategies(std::move(strategies)) {}

    Task<> Initialize(std::stop_token stopToken) override;
    bool IsFeatureActive(const std::string& featureId) const override;

private:
    const std::shared_ptr<frame::ILocalStorage> _storage;
    const std::shared_ptr<net::ISegmentFeaturesDataApi> _api;
    const std::shared_ptr<net::IExecutionStrategies> _strategies;
    std::vector<std::string> _featureIds;
};

}  // namespace brim::net
