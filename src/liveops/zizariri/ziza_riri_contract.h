#pragma once

#include "liveops/crm/crm_campaign_contract.h"

namespace brim::liveops {

// The campaign for completing tiles. Two of them run on the same code, each with its own record, window and look.
class IZizaRiriService : public virtual ICrmCampaignService {
public:
    virtual int CompletedTilesCount() const = 0;
    virtual int GoalTilesCount() const = 0;

    // A tile was counted since the widget last showed. Not saved.
    virtual bool HasPendingWinAnimation() const = 0;
    virtual void SetHasPendingWinAnimation(bool pending) = 0;

    // Throws FeatureNotActiveException unless the campaign is active.
    virtual void CompleteTile() = 0;
};

class IZizaRiriRegularService : public virtual IZizaRiriService {};
class IZizaRiriReskinService : public virtual IZizaRiriService {};

}  // namespace brim::liveops
