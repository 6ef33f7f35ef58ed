#pragma once

#include "frame/controllers/scene_context.h"
#include "liveops/analytics/analytics_for_campaign.h"
#include "liveops/crm/crm_campaign_contract.h"

namespace brim::liveops {

struct CampaignLook;

// What all campaigns share. Each campaign's own installer follows these.
void InstallCrmCampaigns(Container& application);
void InstallCrmCampaignsScene(frame::SceneContext& scene);

// Campaigns start, and are asked, in the order in which they are bound.
template <class TService, class TContract>
void BindCampaignService(Container& application) {
    application.Bind<frame::IGameService, TContract, ICrmCampaignService, IAnalyticsForCampaign>()
        .template To<TService>();
}

// Gives the campaign the usual widget, hidden, in the left column.
void AddCampaignWidget(frame::SceneContext& scene, const CampaignLook& look);

}  // namespace brim::liveops
