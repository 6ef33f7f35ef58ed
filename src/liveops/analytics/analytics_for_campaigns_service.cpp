/*
 * Finds the campaigns registered in the current scene's container, and offers none while there is
 * no container or the tutorial is active.
 */
#include "liveops/analytics/analytics_for_campaigns_service.h"

#include "frame/controllers/scene_context.h"
#include "progress/models/game_model.h"

namespace brim::liveops {

std::vector<std::shared_ptr<services::IAnalyticsForCampaign>> AnalyticsForCampaignsService::GetCampaigns() const {
    auto* container = frame::SceneContextProvider::Container();
    if (!container || _gameModel->IsTutorialActive()) {
        return {};
    }
    return container->ResolveAll<services::IAnalyticsForCampaign>();
}

// Null when no campaign has the name, and also whenever GetCampaigns is empty. If two share a
// name, the first wins.
std::shared_ptr<services::IAnalyticsForCampaign> AnalyticsForCampaignsService::GetCampaign(
    const std::string& name) const {
    const auto campaigns = GetCampaigns();
    const auto found = std::ranges::find(campaigns, name, &services::IAnalyticsForCampaign::AnalyticsCampaignName);
    return found == campaigns.end() ? nullptr : *found;
}

}  // namespace brim::liveops
