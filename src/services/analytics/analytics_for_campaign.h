#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/data/shape.h"
#include "frame/service.h"

namespace brim::services {

// How far the player is in a campaign. Each campaign derives a record with fields of its own.
struct CampaignStatusBase {
    virtual ~CampaignStatusBase() = default;
    virtual void Fields(FieldList& /*fields*/) {}
};

// A campaign that can describe itself to the analytics.
class IAnalyticsForCampaign {
public:
    virtual ~IAnalyticsForCampaign() = default;

    // Its feature's name and its start date: "Halloween_20261024".
    virtual std::string AnalyticsCampaignId() const = 0;
    virtual bool AnalyticsCampaignIsActive() const = 0;
    virtual std::string AnalyticsCampaignName() const = 0;
    // Throws FeatureNotActiveException unless the campaign is active.
    virtual std::shared_ptr<CampaignStatusBase> GetStatus() const = 0;
};

// Finds the campaigns, running or not. There are none during the tutorial, or while no scene has a container.
class IAnalyticsForCampaignsService : public virtual frame::IService {
public:
    virtual std::vector<std::shared_ptr<IAnalyticsForCampaign>> GetCampaigns() const = 0;
    // Null when none has that name.
    virtual std::shared_ptr<IAnalyticsForCampaign> GetCampaign(const std::string& name) const = 0;
};

}  // namespace brim::services
