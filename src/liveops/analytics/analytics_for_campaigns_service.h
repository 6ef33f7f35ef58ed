#pragma once

#include "engine/core/object.h"
#include "services/analytics/analytics_for_campaign.h"

namespace brim::progress {
class IGameModel;
}

namespace brim::liveops {

// Asks the container at every call: the campaigns depend on the analytics, so they cannot be injected here.
class AnalyticsForCampaignsService final : public Object, public services::IAnalyticsForCampaignsService {
public:
    explicit AnalyticsForCampaignsService(std::shared_ptr<progress::IGameModel> gameModel)
        : _gameModel(std::move(gameModel)) {}

    Task<> Initialize(std::stop_token) override { return CompletedTask(); }
    std::vector<std::shared_ptr<services::IAnalyticsForCampaign>> GetCampaigns() const override;
    std::shared_ptr<services::IAnalyticsForCampaign> GetCampaign(const std::string& name) const override;

private:
    std::shared_ptr<progress::IGameModel> _gameModel;
};

}  // namespace brim::liveops
