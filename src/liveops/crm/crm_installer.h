#pragma once

#include "frame/controllers/scene_context.h"
#include "liveops/crm/crm_campaign_contract.h"
#include "liveops/views/campaign_widget.h"
#include "services/analytics/analytics_for_campaign.h"

namespace brim::liveops {

// What all campaigns share. Each campaign's own installer follows these.
void InstallCrmCampaigns(Container& application);
void InstallCrmCampaignsScene(frame::SceneContext& scene);

// Campaigns start, and are asked, in the order in which they are bound.
template <class TService, class TContract>
void BindCampaignService(Container& application) {
    application.Bind<frame::IGameService, TContract, ICrmCampaignService, services::IAnalyticsForCampaign>()
        .template To<TService>();
}

// A place in the left column.
ui::Node& AddWidgetSlot(frame::SceneContext& scene, const CampaignLook& look);

// Gives the campaign its widget, hidden: the usual one, or a view of its own with further interfaces.
template <class TView = CampaignWidgetView, class... TContracts>
void AddCampaignWidget(frame::SceneContext& scene, const CampaignLook& look) {
    const auto widget = AddWidgetSlot(scene, look).Add<TView>(look);
    widget->SetActive(false);
    scene.Container().Bind<ICampaignWidgetView, TContracts...>().ToInstance(widget);
}

}  // namespace brim::liveops
